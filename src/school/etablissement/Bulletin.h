/*
 * Declares the report-card template record, its field description and the table that stores it,
 * split into two classes. TXiBulletin_Base holds the indexes and the links to the header and
 * signature tables; TXiBulletin adds the editing rules, the default records and the queries. A
 * template refers to its header and up to three signatures by row number, and the reverse queries
 * find the templates that use a given signature. The origin and the kind are the two fields that
 * most of the behaviour depends on.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/EnteteEtSignatures.h"
#include "school/etablissement/Signature.h"
#include "school/types/AffichageDestinataire.h"
#include "school/types/GenreParcoursEducatif.h"
#include "school/types/ParamCorpsBulletinCompetence.h"
#include "school/types/TypesBulletin.h"

#include <QString>
#include <cstdint>

// The layout a class's report cards are printed with: a template of marks or of
// competences, predefined, an example, or the user's own.
struct TypeBulletin {
    uint32_t Ident;
    // Decides whether the template can be edited or deleted and how it enters the origin index.
    // Changing it on an existing row changes both.
    TypeOrigineCreationBulletin OrigineCreation;
    // First key of the kind-and-name index, so a marks template and a competence template may bear
    // the same name.
    TypeGenreMaquetteBulletin GenreMaquette;
    QString Nom; // unique per kind
    QString Titre;
    bool AfficherEnTete;
    QString NomEntete;
    bool AfficherNaissance;
    bool Afficher2ndPrenom;
    bool AfficherNoNational;
    bool AfficherPhotoEleve;
    bool AfficherRegime;
    bool AfficherRedoublant;
    bool AfficherEtabPrecedent;
    bool AfficherVilleEtabPrecedent;
    bool AfficherEngagements;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherProfPrincipal;
    bool AfficherDateConseil;
    // Not a yes-or-no flag like its neighbours: it selects how the recipient is displayed,
    // AD_AfficherAdresse by default.
    TypeAffichageDestinataire AfficherDestinataire;
    bool DestinataireNomPlusPrenom;
    bool DestinataireFormatEnveloppe;
    bool AfficherDateDuJour;
    bool AfficherMention;
    QString TexteMention;
    bool AjoutMentionNoDePage;
    bool AfficherVolumeHoraire;
    bool AfficherCoefficient;
    bool AfficherNombreDevoirs;
    // Among the defaults, this field, AfficherMoyenneSaisie, GriserLaColonne and
    // AfficherResponsable are turned on for Italy alone.
    bool AfficherNombreHeuresManqueesService;
    bool AfficherMoyenneEleve;
    bool AfficherMoyenneSaisie;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    // Stays cleared in a default marks template and is turned on by InitialiserBulletinCompetence.
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    // The teachers' columns, each a title with its shown flag. PremiereColonneAppreciationAffichee
    // reads the flags, not the count that follows.
    TypeTableauAppreciationsProfesseurs Appreciations;
    // Must be kept in step with the columns above: the defaults set 3 for marks and 0 for
    // competences.
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherRetardsInjustifies_Pied;
    bool AfficherCadreAdresse;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    // The defaults write entries 1 to 4, so 1 is the first orientation.
    TypeTableauVisibiliteOrientation OrientationVisible;
    // Indexed by TypeAppreciationGenerale. The subject of a slot depends on the country whose
    // defaults filled it, so the stored title tells what it holds, not the enumerator.
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    // The default wording follows the country: the president of the class council for Italy, the
    // head of the school elsewhere.
    QString NomSignataire;
    // Cleared by default although NomCoSignataire receives a text; the third signatory works the
    // same way. The name is ready but not shown until the flag is set.
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    // BulletinsDeSignature1 to BulletinsDeSignature3 look up these three fields in the other
    // direction, from a signature to its templates.
    uint32_t NumeroSignature1; // 0 allowed
    uint32_t NumeroSignature2; // 0 allowed
    uint32_t NumeroSignature3; // 0 allowed
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    TypeGenresParcoursEducatif GenresParcoursEducatif;
    TypeGenresParcoursEducatif GenresParcoursEducatifClasse;
    bool OrientationPortrait;
    // Holds one flag and one colour per block; the defaults turn the flags off and set the colours
    // to CouleurFondParDefaut.
    TypeParamEsthetiqueBulletin EsthetiqueBulletin;
    // One template with this flag is enough to make AucunBulletinAvecECTS return false for the
    // whole table.
    bool AfficherECTS;
    uint32_t NumeroEntete; // never 0
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
    // Stays cleared in a marks template; the competence defaults reset it and then call its Init.
    TypeParamCorpsAncienBulletinCompetence ParamCorpsAncienBulletinCompetence;
    bool AttesterMaitriseCompetences;
    QString Legende;
    bool ALignementMoyenneADroite;
    bool AvecElementsTravailles;
    // Set to 5 by the defaults of both kinds.
    int32_t NbMaxEltTravailles;
    QString LegendeElementsTravailles;
    // Uses the same slots as AppreciationsGenerales but for the class as a whole. By default
    // AG_Assiduite is titled and hidden, and AG_CPE is titled and shown.
    TypeTableauAppreciationsGenerales AppreciationsDeClasse;
    bool AfficherPAIPPS;
    bool BilanDeCompetenceEleve;
    TypeParamCorpsBulletinCompetence ParamCorpsBulletinCompetence;
    TypeOptionsDiversesBulletin OptionsDiverses;
};
// Repeats the fields of the record in their declared order. A field added to the structure must be
// added here too, or this description will not include it. The two tables of general appreciations
// use the indexed form, which also names the enumeration of their slots.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeBulletin, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(GenreMaquette),
    TAV_CHAMP(Nom), TAV_CHAMP(Titre), TAV_CHAMP(AfficherEnTete), TAV_CHAMP(NomEntete),
    TAV_CHAMP(AfficherNaissance), TAV_CHAMP(Afficher2ndPrenom), TAV_CHAMP(AfficherNoNational),
    TAV_CHAMP(AfficherPhotoEleve), TAV_CHAMP(AfficherRegime), TAV_CHAMP(AfficherRedoublant),
    TAV_CHAMP(AfficherEtabPrecedent), TAV_CHAMP(AfficherVilleEtabPrecedent),
    TAV_CHAMP(AfficherEngagements), TAV_CHAMP(AfficherEffectif), TAV_CHAMP(AfficherMEF),
    TAV_CHAMP(AfficherProfPrincipal), TAV_CHAMP(AfficherDateConseil),
    TAV_CHAMP(AfficherDestinataire), TAV_CHAMP(DestinataireNomPlusPrenom),
    TAV_CHAMP(DestinataireFormatEnveloppe), TAV_CHAMP(AfficherDateDuJour),
    TAV_CHAMP(AfficherMention), TAV_CHAMP(TexteMention), TAV_CHAMP(AjoutMentionNoDePage),
    TAV_CHAMP(AfficherVolumeHoraire), TAV_CHAMP(AfficherCoefficient),
    TAV_CHAMP(AfficherNombreDevoirs), TAV_CHAMP(AfficherNombreHeuresManqueesService),
    TAV_CHAMP(AfficherMoyenneEleve), TAV_CHAMP(AfficherMoyenneSaisie), TAV_CHAMP(GriserLaColonne),
    TAV_CHAMP(AfficherMoyenneEleveEnGras), TAV_CHAMP(AfficherNbPointsEleve),
    TAV_CHAMP(AfficherMoyenneClasse), TAV_CHAMP(AfficherMoyenneInfSup),
    TAV_CHAMP(AfficherRappelMoyenne), TAV_CHAMP(AfficherMoyenneAnnuelle),
    TAV_CHAMP(AfficherClassementEleve), TAV_CHAMP(EvolutionEleve),
    TAV_CHAMP(AfficherMoyenneGenerale), TAV_CHAMP(Appreciations), TAV_CHAMP(NombreAppreciations),
    TAV_CHAMP(AfficherMoyenneSupInf_Classe), TAV_CHAMP(AfficherRepartitionMoyenne_Classe),
    TAV_CHAMP(AfficherAbsences_Pied), TAV_CHAMP(AfficherAbsencesInjustifiees_Pied),
    TAV_CHAMP(AfficherRetards_Pied), TAV_CHAMP(AfficherRetardsInjustifies_Pied),
    TAV_CHAMP(AfficherCadreAdresse), TAV_CHAMP(AfficherHCoursManquees_Pied),
    TAV_CHAMP(ParamAffPunitions), TAV_CHAMP(ParamAffSanctions), TAV_CHAMP(OrientationVisible),
    TAV_CHAMP_INDEXE(AppreciationsGenerales, TypeAppreciationGenerale),
    TAV_CHAMP(NombreAppreciationsGenerales), TAV_CHAMP(ASSR), TAV_CHAMP(B2I), TAV_CHAMP(AFPS),
    TAV_CHAMP(AfficherItemsValides), TAV_CHAMP(AfficherEvaluations), TAV_CHAMP(AfficherResponsable),
    TAV_CHAMP(NomSignataire), TAV_CHAMP(AfficherNomCoSignataire), TAV_CHAMP(NomCoSignataire),
    TAV_CHAMP(AfficherNomSignataire3), TAV_CHAMP(NomSignataire3), TAV_CHAMP(NumeroSignature1),
    TAV_CHAMP(NumeroSignature2), TAV_CHAMP(NumeroSignature3),
    TAV_CHAMP(AffichageAbsenceBulletinClasse), TAV_CHAMP(AfficherOrientationComplete),
    TAV_CHAMP(AfficherNombreAbsenceInternat), TAV_CHAMP(AfficherNombreAbsenceDemiPension),
    TAV_CHAMP(AfficherCachetEtablissement), TAV_CHAMP(GenresParcoursEducatif),
    TAV_CHAMP(GenresParcoursEducatifClasse), TAV_CHAMP(OrientationPortrait),
    TAV_CHAMP(EsthetiqueBulletin), TAV_CHAMP(AfficherECTS), TAV_CHAMP(NumeroEntete),
    TAV_CHAMP(AfficherInfosGeneralesStages), TAV_CHAMP(AfficherEntrepriseStage),
    TAV_CHAMP(AfficherAppreciationsProfReferents), TAV_CHAMP(AfficherAppreciationsMDS),
    TAV_CHAMP(ParamCorpsAncienBulletinCompetence), TAV_CHAMP(AttesterMaitriseCompetences),
    TAV_CHAMP(Legende), TAV_CHAMP(ALignementMoyenneADroite), TAV_CHAMP(AvecElementsTravailles),
    TAV_CHAMP(NbMaxEltTravailles), TAV_CHAMP(LegendeElementsTravailles),
    TAV_CHAMP_INDEXE(AppreciationsDeClasse, TypeAppreciationGenerale), TAV_CHAMP(AfficherPAIPPS),
    TAV_CHAMP(BilanDeCompetenceEleve), TAV_CHAMP(ParamCorpsBulletinCompetence),
    TAV_CHAMP(OptionsDiverses))

class TXiBulletin_Base : public TXiClientServeur<TypeBulletin> {
    TAV_CLASSE_XI(TXiBulletin_Base, TXiClientServeur_)
public:
    // Both tables are held by reference, so they must be built before this one and destroyed after
    // it.
    TXiBulletin_Base(TXiEntete &AEntetes, TXiSignature &ASignatures);

    void DeclarerReferencements() override;
    // The predefined and example templates once each; the user's left out. An ordinal that
    // names no origin (a damaged file) is kept as a duplicate, never found by origin.
    static TypeModeIndexation ModeIndexOrigineCreation(const TypeBulletin &ARecord);

protected:
    // Serves twice: for declaring the references and for supplying the default header of a new
    // record. FSignatures serves the declaration.
    TXiEntete &FEntetes;
    TXiSignature &FSignatures;
    // Obtained from CreerIndex in the constructor and not deleted by this class.
    TIndexComparaison<TypeBulletin> *FIndexGenreNom;
    // A partial index: ModeIndexOrigineCreation leaves the user's templates out, so it cannot be
    // used to walk the whole table.
    TIndexComparaison<TypeBulletin> *FIndexOrigine;
    TClesEnteteEtSignatures<TypeBulletin> FClesEnteteEtSignatures;
};

// Adds no data of its own and inherits the constructor, so its state is that of the base: the
// rows, their indexes and the two linked tables.
class TXiBulletin : public TXiBulletin_Base {
    TAV_CLASSE_XI(TXiBulletin, TXiBulletin_Base)
public:
    using TXiBulletin_Base::TXiBulletin_Base;

    // Only the user's and the example templates: the predefined ones, a missing one and an
    // origin no value names are protected.
    bool EstModifiable(uint32_t ANumero) const override;
    // Follows the same rule as EstModifiable, so a change to that rule also changes what can be
    // deleted.
    bool EstSupprimable(uint32_t ANumero) const override;
    // A template of marks, laid out as the distribution country wants (read at the call; the
    // standard layout without the application-information service), with the headers'
    // default header.
    void ValeursParDefautDe(TypeBulletin &ARecord) const override;
    // The default record made a competence template.
    void InitialiserBulletinCompetence(TypeBulletin &ARecord) const;

    // 0 for OCB_Utilisateur and past the last origin.
    uint32_t NumeroDOrigine(TypeOrigineCreationBulletin AOrigine) const;
    // The standard template of a kind; 0 for an ordinal that names no kind.
    uint32_t BulletinStandard(TypeGenreMaquetteBulletin AGenre) const;
    // Returns the predefined template of the kind, not a user or example template of the same
    // kind.
    uint32_t BulletinStandardNotes() const { return BulletinStandard(tGMB_Notes); }
    uint32_t BulletinStandardCompetences() const { return BulletinStandard(tGMB_Competences); }
    // By name.
    TCardinalDynArray BulletinsDuGenre(TypeGenreMaquetteBulletin AGenre) const;
    // The first argument of AvecSignature is the signature's position, counted from 1 like the
    // field names. A wrong position would silently search another signatory.
    TCardinalDynArray BulletinsDeSignature1(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(1, ASignature);
    }
    TCardinalDynArray BulletinsDeSignature2(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(2, ASignature);
    }
    TCardinalDynArray BulletinsDeSignature3(uint32_t ASignature) const {
        return FClesEnteteEtSignatures.AvecSignature(3, ASignature);
    }
    // A missing template reads as OCB_Utilisateur although EstModifiable refuses it, so this
    // result alone must not be used to decide whether a row can be edited.
    TypeOrigineCreationBulletin GetOrigineCreation(uint32_t ANumero) const;
    // A missing template reads as tGMB_Notes, so the result does not prove that the row exists.
    TypeGenreMaquetteBulletin GetGenreMaquette(uint32_t ANumero) const;
    // True for an empty table.
    bool AucunBulletinAvecECTS() const;
    // The position (1 to 3) of the first teachers' column shown; 0 when none is, or for a
    // missing template.
    int32_t PremiereColonneAppreciationAffichee(uint32_t ANumero) const;

    // White, as a compile-time constant shared by the default blocks.
    static constexpr TColor CouleurFondParDefaut = CouleurRGB(255, 255, 255);
};
