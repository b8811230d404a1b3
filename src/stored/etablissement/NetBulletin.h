/*
 * Describes the five stored shapes of a report-card layout and the classes that turn each into the
 * one row type the program uses. Each record has its own type info listing its fields in stored
 * order, built from shared macros so that the common runs are written once. A reader class is tied
 * to one record; the four older ones only convert towards the row, while TNetBulletin also
 * converts back. The rest seeds the fixed layouts, gives old competence layouts their assignments,
 * and creates the table with the form that fits the base's version.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "school/etablissement/Bulletin.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <array>
#include <cstdint>

// "BULLETIN": the report-card layouts. The header is required, the three signatures optional.
// The stored order binds the file; the row holds the same fields in another order.
struct TypeNetBulletin {
    // Copied apart from the other fields: by LireReferences when reading and by ConvertirVersNet
    // when writing.
    uint32_t Ident;
    // Tells a fixed layout from the others: seeding looks for this value before it tries the genre
    // and the name.
    TypeOrigineCreationBulletin OrigineCreation;
    // Decides whether an older record yields a competence body; also separates two fixed layouts
    // of the same name.
    TypeGenreMaquetteBulletin GenreMaquette;
    QString Nom;
    QString Titre;
    bool AfficherEnTete;
    // Plain text copied as it stands; the link to the header table is IdentEntete, further down.
    QString NomEntete;
    bool AfficherNaissance;
    bool Afficher2ndPrenom;
    bool AfficherNoNational;
    bool AfficherPhotoEleve;
    bool AfficherRegime;
    bool AfficherRedoublant;
    bool AfficherEtabPrecedent;
    bool AfficherVilleEtabPrecedent;
    // Stands between two shared runs because records below 26 do not hold it; this is why the
    // field macros are cut at this place.
    bool AfficherEngagements;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherProfPrincipal;
    bool AfficherDateConseil;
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
    bool AfficherNombreHeuresManqueesService;
    bool AfficherMoyenneEleve;
    bool AfficherMoyenneSaisie;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    // A record of its own, whose Affiche flag the layout without marks turns off.
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    // Assigned whole by CopierCommun, whereas the general appreciations below are copied entry by
    // entry.
    TypeTableauAppreciationsProfesseurs Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherRetardsInjustifies_Pied;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    // The layout without marks hides entries 1 to 4.
    TypeTableauVisibiliteOrientation OrientationVisible;
    // The type info declares this array as indexed by TypeAppreciationGenerale, so its entries are
    // reached by names such as AG_Globale and AG_CPE.
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    // The same name carries two meanings over the versions: in this record and below 27 it is the
    // validated items, in the two records between them its value goes to AfficherPAIPPS.
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    QString NomSignataire;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    // Holds every block. Older records store 9 or 10 looks, which go to the blocks from 2 on.
    TypeParamEsthetiqueBulletin EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    // An ident in the file, a row number (NumeroEntete) in memory; the translation treats it as
    // required.
    uint32_t IdentEntete;
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
    // The older body under its own name. Records below 2017 store the same type as
    // ParamCorpsBulletinCompetence.
    TypeParamCorpsAncienBulletinCompetence ParamCorpsAncienBulletinCompetence;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    // The three idents are looked up in the same signature table, and each may be absent.
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    // The last field a record below 27 holds, and missing from those below 26, where it is read as
    // false.
    bool AttesterMaitriseCompetences;
    // Stored from 2017 on; a layout read from an older record gets an empty text.
    QString Legende;
    TypeGenresParcoursEducatif GenresParcoursEducatif;
    TypeGenresParcoursEducatif GenresParcoursEducatifClasse;
    bool ALignementMoyenneADroite;
    bool AvecElementsTravailles;
    // Absent from the records below 2017, whose layouts get 0.
    int32_t NbMaxEltTravailles;
    QString LegendeElementsTravailles;
    // When a record below 27 is read, entry 0 receives the head teacher's appreciation and the
    // others are emptied.
    TypeTableauAppreciationsGenerales AppreciationsDeClasse;
    // In a record below {2017, 0, 1, 0}, its value comes from AfficherItemsValides instead; below
    // 27 it is false.
    bool AfficherPAIPPS;
    // Not stored below 2017, where it is worked out from the old pillar flags: true as soon as one
    // is shown.
    bool BilanDeCompetenceEleve;
    // Has this type from {2017, 0, 1, 0} on. A record just below that stores a reduced form, from
    // which only the genres are kept.
    TypeParamCorpsBulletinCompetence ParamCorpsBulletinCompetence;
    // The newest field, at the end of the record; layouts read from any older form get it empty.
    TypeOptionsDiversesBulletin OptionsDiverses;
};

// The fields every stored layout holds, in the stored order up to the appreciation labels of
// the three national certificates: the common head of the five records below.
#define TAV_CHAMPS_TETE_NET_BULLETIN                                                               \
    TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(GenreMaquette), TAV_CHAMP(Nom),        \
        TAV_CHAMP(Titre), TAV_CHAMP(AfficherEnTete), TAV_CHAMP(NomEntete),                         \
        TAV_CHAMP(AfficherNaissance), TAV_CHAMP(Afficher2ndPrenom), TAV_CHAMP(AfficherNoNational), \
        TAV_CHAMP(AfficherPhotoEleve), TAV_CHAMP(AfficherRegime), TAV_CHAMP(AfficherRedoublant),   \
        TAV_CHAMP(AfficherEtabPrecedent), TAV_CHAMP(AfficherVilleEtabPrecedent)
// Used by all five type infos, so a field added, removed or moved here shifts the stored order of
// every version at once, including bases already written. A new field belongs in the type info of
// the record that gains it. The run starts after AfficherEngagements, which four of the five
// records hold.
#define TAV_CHAMPS_CORPS_NET_BULLETIN                                                              \
    TAV_CHAMP(AfficherEffectif), TAV_CHAMP(AfficherMEF), TAV_CHAMP(AfficherProfPrincipal),         \
        TAV_CHAMP(AfficherDateConseil), TAV_CHAMP(AfficherDestinataire),                           \
        TAV_CHAMP(DestinataireNomPlusPrenom), TAV_CHAMP(DestinataireFormatEnveloppe),              \
        TAV_CHAMP(AfficherDateDuJour), TAV_CHAMP(AfficherMention), TAV_CHAMP(TexteMention),        \
        TAV_CHAMP(AjoutMentionNoDePage), TAV_CHAMP(AfficherVolumeHoraire),                         \
        TAV_CHAMP(AfficherCoefficient), TAV_CHAMP(AfficherNombreDevoirs),                          \
        TAV_CHAMP(AfficherNombreHeuresManqueesService), TAV_CHAMP(AfficherMoyenneEleve),           \
        TAV_CHAMP(AfficherMoyenneSaisie), TAV_CHAMP(GriserLaColonne),                              \
        TAV_CHAMP(AfficherMoyenneEleveEnGras), TAV_CHAMP(AfficherNbPointsEleve),                   \
        TAV_CHAMP(AfficherMoyenneClasse), TAV_CHAMP(AfficherMoyenneInfSup),                        \
        TAV_CHAMP(AfficherRappelMoyenne), TAV_CHAMP(AfficherMoyenneAnnuelle),                      \
        TAV_CHAMP(AfficherClassementEleve), TAV_CHAMP(EvolutionEleve),                             \
        TAV_CHAMP(AfficherMoyenneGenerale), TAV_CHAMP(Appreciations),                              \
        TAV_CHAMP(NombreAppreciations), TAV_CHAMP(AfficherMoyenneSupInf_Classe),                   \
        TAV_CHAMP(AfficherRepartitionMoyenne_Classe), TAV_CHAMP(AfficherAbsences_Pied),            \
        TAV_CHAMP(AfficherCadreAdresse), TAV_CHAMP(AfficherAbsencesInjustifiees_Pied),             \
        TAV_CHAMP(AfficherRetards_Pied), TAV_CHAMP(AfficherRetardsInjustifies_Pied),               \
        TAV_CHAMP(AfficherHCoursManquees_Pied), TAV_CHAMP(ParamAffPunitions),                      \
        TAV_CHAMP(ParamAffSanctions), TAV_CHAMP(OrientationVisible),                               \
        TAV_CHAMP_INDEXE(AppreciationsGenerales, TypeAppreciationGenerale),                        \
        TAV_CHAMP(NombreAppreciationsGenerales), TAV_CHAMP(ASSR), TAV_CHAMP(B2I), TAV_CHAMP(AFPS)
// From the validated items to the co-signatory's name.
#define TAV_CHAMPS_SIGNATAIRES_NET_BULLETIN                                                        \
    TAV_CHAMP(AfficherItemsValides), TAV_CHAMP(AfficherEvaluations),                               \
        TAV_CHAMP(AfficherResponsable), TAV_CHAMP(NomSignataire),                                  \
        TAV_CHAMP(AffichageAbsenceBulletinClasse), TAV_CHAMP(OrientationPortrait),                 \
        TAV_CHAMP(EsthetiqueBulletin), TAV_CHAMP(AfficherECTS),                                    \
        TAV_CHAMP(AfficherOrientationComplete), TAV_CHAMP(AfficherNombreAbsenceInternat),          \
        TAV_CHAMP(AfficherNombreAbsenceDemiPension), TAV_CHAMP(AfficherCachetEtablissement),       \
        TAV_CHAMP(AfficherNomCoSignataire), TAV_CHAMP(NomCoSignataire)
// A run of its own because the records below 27 store the head teacher's appreciation between
// IdentEntete and these fields.
#define TAV_CHAMPS_STAGES_NET_BULLETIN                                                             \
    TAV_CHAMP(AfficherInfosGeneralesStages), TAV_CHAMP(AfficherEntrepriseStage),                   \
        TAV_CHAMP(AfficherAppreciationsProfReferents), TAV_CHAMP(AfficherAppreciationsMDS)
// Separated from the run above because a body parameter is stored between them, under a name that
// depends on the version.
#define TAV_CHAMPS_SIGNATURES_NET_BULLETIN                                                         \
    TAV_CHAMP(AfficherNomSignataire3), TAV_CHAMP(NomSignataire3), TAV_CHAMP(IdentSignature1),      \
        TAV_CHAMP(IdentSignature2), TAV_CHAMP(IdentSignature3)

// The order of this list is the order in the file and must match what existing bases hold. The
// macros use only member names, so the same run fits records in which a member, such as
// EsthetiqueBulletin, has another type.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetBulletin, TAV_CHAMPS_TETE_NET_BULLETIN, TAV_CHAMP(AfficherEngagements),
    TAV_CHAMPS_CORPS_NET_BULLETIN, TAV_CHAMPS_SIGNATAIRES_NET_BULLETIN, TAV_CHAMP(IdentEntete),
    TAV_CHAMPS_STAGES_NET_BULLETIN, TAV_CHAMP(ParamCorpsAncienBulletinCompetence),
    TAV_CHAMPS_SIGNATURES_NET_BULLETIN, TAV_CHAMP(AttesterMaitriseCompetences), TAV_CHAMP(Legende),
    TAV_CHAMP(GenresParcoursEducatif), TAV_CHAMP(GenresParcoursEducatifClasse),
    TAV_CHAMP(ALignementMoyenneADroite), TAV_CHAMP(AvecElementsTravailles),
    TAV_CHAMP(NbMaxEltTravailles), TAV_CHAMP(LegendeElementsTravailles),
    TAV_CHAMP_INDEXE(AppreciationsDeClasse, TypeAppreciationGenerale), TAV_CHAMP(AfficherPAIPPS),
    TAV_CHAMP(BilanDeCompetenceEleve), TAV_CHAMP(ParamCorpsBulletinCompetence),
    TAV_CHAMP(OptionsDiverses))

// The competence body's options before {2017, 0, 1, 0}: no display options.
struct TypeOptionsBulletinCompetenceAvant2017_0_1_0 {
    // These options are part of the stored record and have to be listed, but the conversion drops
    // them all: the row gets the options Create gives to the genres.
    bool AfficherEnseignant;
    bool AfficherPourcentage;
    bool AfficherPositionnementLSU;
    bool AfficherAppreciation;
    bool SaisirNiveauAcquisition;
    bool AfficherTsLesElements;
    bool AfficherJaugeEvaluation;
    TypeJaugeEvaluationBulletinCompetence TypeDeJauge;
};
// The eight fields are listed in full, as this older type shares no run with another record.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsBulletinCompetenceAvant2017_0_1_0,
                             TAV_CHAMP(AfficherEnseignant), TAV_CHAMP(AfficherPourcentage),
                             TAV_CHAMP(AfficherPositionnementLSU), TAV_CHAMP(AfficherAppreciation),
                             TAV_CHAMP(SaisirNiveauAcquisition), TAV_CHAMP(AfficherTsLesElements),
                             TAV_CHAMP(AfficherJaugeEvaluation), TAV_CHAMP(TypeDeJauge))

struct TypeParamCorpsBulletinCompetenceAvant2017_0_1_0 {
    // The one part of the stored body that survives. A body showing only tGBC_ParMatiere gives the
    // row Create's body for that genre, whatever its flags said.
    TypeGenresBulletinCompetence GenresAffichable;
    // Two sets of options, read from the file and then ignored.
    std::array<TypeOptionsBulletinCompetenceAvant2017_0_1_0, 2> ParamsParGenre;
};
// The nested options are described by their own type info above, which therefore comes first.
TAV_INFO_TYPE_ENREGISTREMENT(TypeParamCorpsBulletinCompetenceAvant2017_0_1_0,
                             TAV_CHAMP(GenresAffichable), TAV_CHAMP(ParamsParGenre))

// The pillars an older competence card showed: eleven of them before 2017, eight before 27.
template <int N> struct TypeAffichageCompetenceAncien {
    // Only read to find out whether at least one flag is true: with the fourth alone true, the
    // row's BilanDeCompetenceEleve is true; with all false, it is false.
    std::array<bool, N> AfficherPilier;
    // This flag and the next are read with the record but have no counterpart in the conversion.
    bool AfficherCompetenceAcquise;
    bool AfficherResultat;
};
using TypeAffichageCompetenceAvant2017 = TypeAffichageCompetenceAncien<11>;
using TypeAffichageCompetenceAvant27 = TypeAffichageCompetenceAncien<8>;
// Each size needs its own type info because the number of flags is part of the stored form: 11 in
// one record, 8 in the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffichageCompetenceAvant2017, TAV_CHAMP(AfficherPilier),
                             TAV_CHAMP(AfficherCompetenceAcquise), TAV_CHAMP(AfficherResultat))
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffichageCompetenceAvant27, TAV_CHAMP(AfficherPilier),
                             TAV_CHAMP(AfficherCompetenceAcquise), TAV_CHAMP(AfficherResultat))

// Before {2017, 0, 1, 0}: no various options, the body's options without their display set.
struct TypeNetBulletinAvant2017_0_1_0 {
    // Member names must stay those of TypeNetBulletin: the copy templates match the fields by
    // name, and a renamed one would no longer compile.
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    TypeGenreMaquetteBulletin GenreMaquette;
    QString Nom;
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
    bool AfficherNombreHeuresManqueesService;
    bool AfficherMoyenneEleve;
    bool AfficherMoyenneSaisie;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    TypeTableauAppreciationsProfesseurs Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherRetardsInjustifies_Pied;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    TypeTableauVisibiliteOrientation OrientationVisible;
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    // Goes to AfficherPAIPPS in the row, while the row's AfficherItemsValides is set to false.
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    QString NomSignataire;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    // Already holds all the blocks, so it is copied whole, without a shift.
    TypeParamEsthetiqueBulletin EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    uint32_t IdentEntete;
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
    // Already stored under its own name, unlike in the records below 2017.
    TypeParamCorpsAncienBulletinCompetence ParamCorpsAncienBulletinCompetence;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    bool AttesterMaitriseCompetences;
    QString Legende;
    TypeGenresParcoursEducatif GenresParcoursEducatif;
    TypeGenresParcoursEducatif GenresParcoursEducatifClasse;
    bool ALignementMoyenneADroite;
    bool AvecElementsTravailles;
    int32_t NbMaxEltTravailles;
    QString LegendeElementsTravailles;
    TypeTableauAppreciationsGenerales AppreciationsDeClasse;
    // Read and first copied by CopierDepuis2017_0_1, then replaced with the value of
    // AfficherItemsValides.
    bool AfficherPAIPPS;
    bool BilanDeCompetenceEleve;
    // Same name as in the current record but another type, so the shared copies leave it out and
    // the reader rebuilds the body from its genres.
    TypeParamCorpsBulletinCompetenceAvant2017_0_1_0 ParamCorpsBulletinCompetence;
};
// The same list as the current record's without the final options. The two must stay separate,
// because a field added to the current form must not appear here.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetBulletinAvant2017_0_1_0, TAV_CHAMPS_TETE_NET_BULLETIN, TAV_CHAMP(AfficherEngagements),
    TAV_CHAMPS_CORPS_NET_BULLETIN, TAV_CHAMPS_SIGNATAIRES_NET_BULLETIN, TAV_CHAMP(IdentEntete),
    TAV_CHAMPS_STAGES_NET_BULLETIN, TAV_CHAMP(ParamCorpsAncienBulletinCompetence),
    TAV_CHAMPS_SIGNATURES_NET_BULLETIN, TAV_CHAMP(AttesterMaitriseCompetences), TAV_CHAMP(Legende),
    TAV_CHAMP(GenresParcoursEducatif), TAV_CHAMP(GenresParcoursEducatifClasse),
    TAV_CHAMP(ALignementMoyenneADroite), TAV_CHAMP(AvecElementsTravailles),
    TAV_CHAMP(NbMaxEltTravailles), TAV_CHAMP(LegendeElementsTravailles),
    TAV_CHAMP_INDEXE(AppreciationsDeClasse, TypeAppreciationGenerale), TAV_CHAMP(AfficherPAIPPS),
    TAV_CHAMP(BilanDeCompetenceEleve), TAV_CHAMP(ParamCorpsBulletinCompetence))

// Before 2017: the old pillars' display after the certificates, ten looks (the first two
// blocks came later), the older body stored where the current one stands, and nothing after
// the class appreciations.
struct TypeNetBulletinAvant2017 {
    // This record must not change any more: it exists to read bases from 27 up to 2017, and its
    // layout is fixed by what they contain.
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    TypeGenreMaquetteBulletin GenreMaquette;
    QString Nom;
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
    bool AfficherNombreHeuresManqueesService;
    bool AfficherMoyenneEleve;
    bool AfficherMoyenneSaisie;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    TypeTableauAppreciationsProfesseurs Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherRetardsInjustifies_Pied;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    TypeTableauVisibiliteOrientation OrientationVisible;
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    // Stored between the certificates and the validated items, which is why the shared runs are
    // cut there. Only its pillar flags have an effect.
    TypeAffichageCompetenceAvant2017 AffichageCompetence;
    // As in the next newer record, this value ends in the row's AfficherPAIPPS.
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    QString NomSignataire;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    // Ten looks, moved to blocks 2 to 11 of the row; blocks 0 and 1 are left untouched.
    std::array<TypeEsthetiqueBulletin, 10> EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    uint32_t IdentEntete;
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
    // Despite its name this is the older body: the reader puts it in
    // ParamCorpsAncienBulletinCompetence and gives the current body a default.
    TypeParamCorpsAncienBulletinCompetence ParamCorpsBulletinCompetence;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    bool AttesterMaitriseCompetences;
    QString Legende;
    TypeGenresParcoursEducatif GenresParcoursEducatif;
    TypeGenresParcoursEducatif GenresParcoursEducatifClasse;
    bool ALignementMoyenneADroite;
    bool AvecElementsTravailles;
    // Follows AvecElementsTravailles directly: the limit stored between them in newer records does
    // not exist here.
    QString LegendeElementsTravailles;
    TypeTableauAppreciationsGenerales AppreciationsDeClasse;
};
// The same runs as the newer lists, with the old pillars inserted after the certificates and no
// NbMaxEltTravailles. Leaving out either difference would misplace the fields that follow.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeNetBulletinAvant2017, TAV_CHAMPS_TETE_NET_BULLETIN, TAV_CHAMP(AfficherEngagements),
    TAV_CHAMPS_CORPS_NET_BULLETIN, TAV_CHAMP(AffichageCompetence),
    TAV_CHAMPS_SIGNATAIRES_NET_BULLETIN, TAV_CHAMP(IdentEntete), TAV_CHAMPS_STAGES_NET_BULLETIN,
    TAV_CHAMP(ParamCorpsBulletinCompetence), TAV_CHAMPS_SIGNATURES_NET_BULLETIN,
    TAV_CHAMP(AttesterMaitriseCompetences), TAV_CHAMP(Legende), TAV_CHAMP(GenresParcoursEducatif),
    TAV_CHAMP(GenresParcoursEducatifClasse), TAV_CHAMP(ALignementMoyenneADroite),
    TAV_CHAMP(AvecElementsTravailles), TAV_CHAMP(LegendeElementsTravailles),
    TAV_CHAMP_INDEXE(AppreciationsDeClasse, TypeAppreciationGenerale))

// Before 27: eight old pillars, nine looks, the head teacher's appreciation after the header,
// nothing after the mastery attestation. Before 26 also neither the commitments nor the
// attestation (AAvecEngagements false).
template <bool AAvecEngagements> struct TypeNetBulletinAncien27 {
    // The parameter does not change the members; it makes two distinct types out of one
    // definition, so that each can have its own type info and its own reader.
    uint32_t Ident;
    TypeOrigineCreationBulletin OrigineCreation;
    TypeGenreMaquetteBulletin GenreMaquette;
    QString Nom;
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
    // Listed in the type info only when the parameter is true. For the other type the reader sets
    // the row's field to false and does not look at this one.
    bool AfficherEngagements;
    bool AfficherEffectif;
    bool AfficherMEF;
    bool AfficherProfPrincipal;
    bool AfficherDateConseil;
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
    bool AfficherNombreHeuresManqueesService;
    bool AfficherMoyenneEleve;
    bool AfficherMoyenneSaisie;
    bool GriserLaColonne;
    bool AfficherMoyenneEleveEnGras;
    bool AfficherNbPointsEleve;
    bool AfficherMoyenneClasse;
    bool AfficherMoyenneInfSup;
    bool AfficherRappelMoyenne;
    bool AfficherMoyenneAnnuelle;
    bool AfficherClassementEleve;
    TypeEvolutionEleve EvolutionEleve;
    bool AfficherMoyenneGenerale;
    TypeTableauAppreciationsProfesseurs Appreciations;
    uint32_t NombreAppreciations;
    bool AfficherMoyenneSupInf_Classe;
    bool AfficherRepartitionMoyenne_Classe;
    bool AfficherAbsences_Pied;
    bool AfficherCadreAdresse;
    bool AfficherAbsencesInjustifiees_Pied;
    bool AfficherRetards_Pied;
    bool AfficherRetardsInjustifies_Pied;
    bool AfficherHCoursManquees_Pied;
    TypeParamPunitionsBulletin ParamAffPunitions;
    TypeParamSanctionsBulletin ParamAffSanctions;
    TypeTableauVisibiliteOrientation OrientationVisible;
    TypeTableauAppreciationsGenerales AppreciationsGenerales;
    uint32_t NombreAppreciationsGenerales;
    TypeIntituleBulletin ASSR;
    TypeIntituleBulletin B2I;
    TypeIntituleBulletin AFPS;
    // Eight pillars here against eleven in the next form; the reader asks the same question of
    // both, whether any is shown.
    TypeAffichageCompetenceAvant27 AffichageCompetence;
    // Keeps its meaning in this record: the reader copies it to the field of the same name and
    // sets AfficherPAIPPS to false.
    bool AfficherItemsValides;
    bool AfficherEvaluations;
    bool AfficherResponsable;
    QString NomSignataire;
    TypeAffichageAbsencePourBulletinClasse AffichageAbsenceBulletinClasse;
    bool OrientationPortrait;
    // Nine looks, moved to blocks 2 to 10 of the row; a twelfth block, if the row has one, keeps
    // its default like blocks 0 and 1.
    std::array<TypeEsthetiqueBulletin, 9> EsthetiqueBulletin;
    bool AfficherECTS;
    bool AfficherOrientationComplete;
    bool AfficherNombreAbsenceInternat;
    bool AfficherNombreAbsenceDemiPension;
    bool AfficherCachetEtablissement;
    bool AfficherNomCoSignataire;
    QString NomCoSignataire;
    uint32_t IdentEntete;
    // One appreciation, where newer records have a table for the class; it becomes entry 0 of that
    // table.
    TypeIntituleBulletin AppreciationProfPrincipal;
    bool AfficherInfosGeneralesStages;
    bool AfficherEntrepriseStage;
    bool AfficherAppreciationsProfReferents;
    bool AfficherAppreciationsMDS;
    // The older body, as in the record below 2017. For bases below 26 its AfficherNombreEvals is
    // forced to false after the copy.
    TypeParamCorpsAncienBulletinCompetence ParamCorpsBulletinCompetence;
    bool AfficherNomSignataire3;
    QString NomSignataire3;
    uint32_t IdentSignature1;
    uint32_t IdentSignature2;
    uint32_t IdentSignature3;
    // Like the commitments, present in the file only from 26 on.
    bool AttesterMaitriseCompetences;
};
using TypeNetBulletinAvant27 = TypeNetBulletinAncien27<true>;
using TypeNetBulletinAvant26 = TypeNetBulletinAncien27<false>;
// The stretch the two types share, between the optional commitments and the optional attestation.
// It is a macro and not one common list because the first optional field stands in the middle of
// the record.
#define TAV_CHAMPS_SUITE_NET_BULLETIN_ANCIEN27                                                     \
    TAV_CHAMPS_CORPS_NET_BULLETIN, TAV_CHAMP(AffichageCompetence),                                 \
        TAV_CHAMPS_SIGNATAIRES_NET_BULLETIN, TAV_CHAMP(IdentEntete),                               \
        TAV_CHAMP(AppreciationProfPrincipal), TAV_CHAMPS_STAGES_NET_BULLETIN,                      \
        TAV_CHAMP(ParamCorpsBulletinCompetence), TAV_CHAMPS_SIGNATURES_NET_BULLETIN
// These two lists are where the types really differ: the first has the commitments and the
// attestation, the second neither.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBulletinAvant27, TAV_CHAMPS_TETE_NET_BULLETIN,
                             TAV_CHAMP(AfficherEngagements), TAV_CHAMPS_SUITE_NET_BULLETIN_ANCIEN27,
                             TAV_CHAMP(AttesterMaitriseCompetences))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBulletinAvant26, TAV_CHAMPS_TETE_NET_BULLETIN,
                             TAV_CHAMPS_SUITE_NET_BULLETIN_ANCIEN27)

class TNetBulletin : public TNetViVurType<TypeBulletin, TypeNetBulletin> {
    // Names TNetViVur as the parent class, not the template it derives from; the other readers do
    // the same.
    TAV_CLASSE(TNetBulletin, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // The only reader with no value to derive: all fields come from the record, and the four
    // references are translated.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletin &ANet,
                            TypeBulletin &AArticle, uint8_t AFlag) override;
    // Must give back what ConvertirDepuisNet expects: same fields, same required header, same
    // optional signatures.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeBulletin &AArticle,
                          TypeNetBulletin &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Below {2017, 0, 1, 0}: a competence body keeps its genres and gets their first options; the
// validated items become the health-plan flag.
class TNetBulletinAvant2017_0_1_0
    : public TNetViVurTypeAncien<TypeBulletin, TypeNetBulletinAvant2017_0_1_0> {
    TAV_CLASSE(TNetBulletinAvant2017_0_1_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // The override replaces AfficherPAIPPS after the shared copies, so their order in the body
    // must be kept.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletinAvant2017_0_1_0 &ANet,
                            TypeBulletin &AArticle, uint8_t AFlag) override;
};

// Below 2017: the stored body is the older one; a competence layout gets the default body;
// the looks move two blocks down; a pillar shown makes the pupil's competence report.
class TNetBulletinAvant2017 : public TNetViVurTypeAncien<TypeBulletin, TypeNetBulletinAvant2017> {
    TAV_CLASSE(TNetBulletinAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Marks layouts also pass through here; they get an empty competence body instead of the
    // default one.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletinAvant2017 &ANet,
                            TypeBulletin &AArticle, uint8_t AFlag) override;
};

// Below 27: as below 2017, nine looks, the head teacher's appreciation becoming the first class
// appreciation, no legend nor educational paths.
class TNetBulletinAvant27 : public TNetViVurTypeAncien<TypeBulletin, TypeNetBulletinAvant27> {
    TAV_CLASSE(TNetBulletinAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Shares its work with the reader below 26 through ConvertirAncien27 and adds the two stored
    // flags.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletinAvant27 &ANet,
                            TypeBulletin &AArticle, uint8_t AFlag) override;
};

// Below 26: as below 27, without commitments nor attestation; the older body never counts the
// assessments.
class TNetBulletinAvant26 : public TNetViVurTypeAncien<TypeBulletin, TypeNetBulletinAvant26> {
    TAV_CLASSE(TNetBulletinAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Runs the same shared conversion, then sets to false the fields that the file does not hold
    // or whose value is not kept.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetBulletinAvant26 &ANet,
                            TypeBulletin &AArticle, uint8_t AFlag) override;
};

// The nine fixed layouts, in order: by origin; else the layout of that genre and name, given
// the origin and its defaults; else created with them.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxBulletin, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    // Makes sure of a default header first, then goes through the fixed layouts.
    // AVerificationSeule is handed on unchanged to the header's manager and to ArticleFixe. Does
    // nothing without a base or a layout table.
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

    // The fields an origin sets on its layout; the others are left alone.
    static void AppliquerValeursDOrigine(TypeOrigineCreationBulletin AOrigine,
                                         TypeBulletin &ABulletin);
};

// Below 26 the competence layouts had no assignments: once the layouts are read, each one
// without any gets every level-referential relation of the base. A refused assignment is an
// error under "BULLETIN"; the other pairs are still made.
class TConvertisseurAffectationBulletinCompetenceAvant26 : public TObjetInterfacable,
                                                           public IConvertisseurPostTable {
    TAV_INTERFACES(TConvertisseurAffectationBulletinCompetenceAvant26, TObjetInterfacable,
                   IConvertisseurPostTable)
public:
    // ABase may be null, in which case TraiterPostTable returns at once.
    explicit TConvertisseurAffectationBulletinCompetenceAvant26(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Needs the tables of layouts, assignments and relations; if one is missing, or if there is no
    // relation, it leaves without adding an error.
    void TraiterPostTable(TPtr<IErreur> &AErreurs, TClass AClasseTable) override;

private:
    // A plain pointer that this class does not delete; the base must outlive the converter's call.
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo or Tav base, always in the others; the assignments' converter
// below 26.
struct TInstanciateurBulletin {
    // Returns the table as CreerNetTable gave it. The converter is added only if that table is not
    // null, the base has a converter dictionary and its version is below 26.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
