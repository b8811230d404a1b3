#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/lieux/Coordonnees.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CanalCommunication.h"
#include "school/personnels/Support.h"
#include "school/personnels/TypesProfesseur.h"
#include "school/types/InfoTypeDuree.h"

#include <QString>

#include <array>
#include <cstdint>

class TParametresRessources;
class TXiAuthentifiant;
class TXiCivilite;
class TXiContraintesProfesseur;
class TXiDiscipline;
class TXiFichierExterne;
class TXiFonctionProf;
class TXiGrade;
class TXiInspecteurPedagogique;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiO365;
class TXiSalle;
class TXiStatut;
class TXiVille;

// A teacher of the school, or one of the two placeholders courses use before a real teacher
// is known. Durations count days; 0 in a Numero field means none unless the field says it is
// required.
struct TypeProfesseur {
    uint32_t Ident;
    TypeOrigineCreationProfesseur OrigineCreation; // each placeholder origin held once
    QString Nom;                                   // with Prenom, unique
    QString Prenom;
    QString AbreviationNom;
    QString Infos;
    int32_t NombreDOccurences; // simultaneous occurrences in the timetable
    uint32_t NumeroCivilite;
    QString NumeroIndividu;
    uint32_t NumeroStatut; // required
    uint32_t NumeroSallePreferentielle;
    bool EstMembreDuCA;
    TypeDuree QuotiteAnnuelle;
    TypeDuree QuotiteService;
    TypeDuree QuotiteServiceRendu;
    TypeDuree MaxHeuresServices;
    bool EstExtrait;
    bool RemplacantPotentiel;
    uint32_t NombreHeuresP1;
    double DateNaissance;
    uint32_t NumeroVilleNaissance;
    QString Diplome;
    QString Commentaire;
    QString NumeroInsee;
    double DateEntreeEchelon;
    double NoteInspection;
    uint32_t NumeroInspecteur;
    uint32_t NumeroMatierePref;  // required
    uint32_t NumeroAutorisation; // required
    uint32_t NumeroContraintes;  // required
    uint32_t NumeroCoordonnees;
    uint32_t NumeroO365;
    uint32_t NumeroAuthentifiant;       // required
    uint32_t NumeroAuthentifiantENT;    // required
    uint32_t NumeroAuthentifiantVelmar; // required
    uint32_t NumeroAuthentifiantCAS;
    uint32_t NumeroAuthentifiantIManuel;
    uint32_t NumeroAuthentifiantImportENT;
    QString NomJeuneFille;
    uint32_t NumeroGrade;
    uint32_t EchelonGrade;
    uint32_t NumeroModaliteAffectation;
    uint32_t NumeroModaliteService;
    uint32_t NumeroFonctionProf;
    uint32_t NumeroNatureSupport;
    uint32_t NumeroDisciplineRecrut;
    TypeSupport Support;
    double DateGrade;
    double DateAffectation;
    double DateInspection;
    uint32_t NumeroGeneration;
    bool ConsultationCDTAutorisee;
    double DateDebutConsultationCDT; // first and last day, both included
    double DateFinConsultationCDT;
    QString CodeProfesseur;
    double DateDerniereTentativeAuthentification;
    TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
    bool DestinataireInfosGenerales;
    bool DestinataireInfosParent;
    uint32_t NumeroFichierExternePhoto; // unique when not 0
    QString IDDivera;
    TypeCanauxCommunication CommunicationAutorisation;
    QString GuidVieEtab; // unique unless blank
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeProfesseur, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom), TAV_CHAMP(Prenom),
    TAV_CHAMP(AbreviationNom), TAV_CHAMP(Infos), TAV_CHAMP(NombreDOccurences),
    TAV_CHAMP(NumeroCivilite), TAV_CHAMP(NumeroIndividu), TAV_CHAMP(NumeroStatut),
    TAV_CHAMP(NumeroSallePreferentielle), TAV_CHAMP(EstMembreDuCA), TAV_CHAMP(QuotiteAnnuelle),
    TAV_CHAMP(QuotiteService), TAV_CHAMP(QuotiteServiceRendu), TAV_CHAMP(MaxHeuresServices),
    TAV_CHAMP(EstExtrait), TAV_CHAMP(RemplacantPotentiel), TAV_CHAMP(NombreHeuresP1),
    TAV_CHAMP_DATE(DateNaissance), TAV_CHAMP(NumeroVilleNaissance), TAV_CHAMP(Diplome),
    TAV_CHAMP(Commentaire), TAV_CHAMP(NumeroInsee), TAV_CHAMP_DATE(DateEntreeEchelon),
    TAV_CHAMP(NoteInspection), TAV_CHAMP(NumeroInspecteur), TAV_CHAMP(NumeroMatierePref),
    TAV_CHAMP(NumeroAutorisation), TAV_CHAMP(NumeroContraintes), TAV_CHAMP(NumeroCoordonnees),
    TAV_CHAMP(NumeroO365), TAV_CHAMP(NumeroAuthentifiant), TAV_CHAMP(NumeroAuthentifiantENT),
    TAV_CHAMP(NumeroAuthentifiantVelmar), TAV_CHAMP(NumeroAuthentifiantCAS),
    TAV_CHAMP(NumeroAuthentifiantIManuel), TAV_CHAMP(NumeroAuthentifiantImportENT),
    TAV_CHAMP(NomJeuneFille), TAV_CHAMP(NumeroGrade), TAV_CHAMP(EchelonGrade),
    TAV_CHAMP(NumeroModaliteAffectation), TAV_CHAMP(NumeroModaliteService),
    TAV_CHAMP(NumeroFonctionProf), TAV_CHAMP(NumeroNatureSupport),
    TAV_CHAMP(NumeroDisciplineRecrut), TAV_CHAMP(Support), TAV_CHAMP_DATE(DateGrade),
    TAV_CHAMP_DATE(DateAffectation), TAV_CHAMP_DATE(DateInspection), TAV_CHAMP(NumeroGeneration),
    TAV_CHAMP(ConsultationCDTAutorisee), TAV_CHAMP_DATE(DateDebutConsultationCDT),
    TAV_CHAMP_DATE(DateFinConsultationCDT), TAV_CHAMP(CodeProfesseur),
    TAV_CHAMP_DATE(DateDerniereTentativeAuthentification),
    TAV_CHAMP(TentativeConnexionCompteAvecEchec), TAV_CHAMP(DestinataireInfosGenerales),
    TAV_CHAMP(DestinataireInfosParent), TAV_CHAMP(NumeroFichierExternePhoto), TAV_CHAMP(IDDivera),
    TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(GuidVieEtab))

// The single-field keys of the references, in declaration order: the referencing rows of
// each are a key lookup.
#define TAV_CLES_REFERENCES_PROFESSEUR(X)                                                          \
    X(NumeroAuthentifiant)                                                                         \
    X(NumeroAuthentifiantCAS)                                                                      \
    X(NumeroAuthentifiantENT)                                                                      \
    X(NumeroAuthentifiantIManuel)                                                                  \
    X(NumeroAuthentifiantImportENT)                                                                \
    X(NumeroAuthentifiantVelmar)                                                                   \
    X(NumeroAutorisation)                                                                          \
    X(NumeroCivilite)                                                                              \
    X(NumeroContraintes)                                                                           \
    X(NumeroCoordonnees)                                                                           \
    X(NumeroDisciplineRecrut)                                                                      \
    X(NumeroFonctionProf)                                                                          \
    X(NumeroGrade)                                                                                 \
    X(NumeroInspecteur)                                                                            \
    X(NumeroMatierePref)                                                                           \
    X(NumeroModaliteAffectation)                                                                   \
    X(NumeroModaliteService)                                                                       \
    X(NumeroNatureSupport)                                                                         \
    X(NumeroO365)                                                                                  \
    X(NumeroSallePreferentielle)                                                                   \
    X(NumeroStatut)                                                                                \
    X(NumeroVilleNaissance)

class TXiProfesseur_Base : public TXiClientServeur<TypeProfesseur> {
    TAV_CLASSE_XI(TXiProfesseur_Base, TXiClientServeur_)
public:
    TXiProfesseur_Base(const TPtr<TParametresRessources> &ARessources,
                       TXiAuthentifiant &AAuthentifiants, TXiAutorisationProfesseur &AAutorisations,
                       TXiCivilite &ACivilites, TXiContraintesProfesseur &AContraintes,
                       TXiCoordonnees &ACoordonnees, TXiDiscipline &ADisciplines,
                       TXiFichierExterne &AFichiersExternes, TXiFonctionProf &AFonctions,
                       TXiGrade &AGrades, TXiInspecteurPedagogique &AInspecteurs,
                       TXiMatiere &AMatieres, TXiModaliteAffectation &AModalitesAffectation,
                       TXiModaliteService &AModalitesService, TXiNatureSupport &ANaturesSupport,
                       TXiO365 &AComptesO365, TXiSalle &ASalles, TXiStatut &AStatuts,
                       TXiVille &AVilles);

    void DeclarerReferencements() override;

    // Blanks and control characters at either end do not count: such an identifier is none.
    static bool EstGuidVieEtabVide(const QString &AGuid);

    // The rows in name order.
    const TIndexComparaison<TypeProfesseur> &IndexOrdreNom() const { return *FIndexNomPrenom; }
    // By surname alone: equal surnames keep the index's order.
    const TIndexComparaison<TypeProfesseur> &IndexNom() const { return *FIndexNom; }

protected:
    enum TypeCleReference : uint8_t {
#define TAV_CLE(C) Cle##C,
        TAV_CLES_REFERENCES_PROFESSEUR(TAV_CLE)
#undef TAV_CLE
            NombreClesReferences
    };

    TPtr<TParametresRessources> FRessources;
    TXiAuthentifiant &FAuthentifiants;
    TXiAutorisationProfesseur &FAutorisations;
    TXiCivilite &FCivilites;
    TXiContraintesProfesseur &FContraintes;
    TXiCoordonnees &FCoordonnees;
    TXiDiscipline &FDisciplines;
    TXiFichierExterne &FFichiersExternes;
    TXiFonctionProf &FFonctions;
    TXiGrade &FGrades;
    TXiInspecteurPedagogique &FInspecteurs;
    TXiMatiere &FMatieres;
    TXiModaliteAffectation &FModalitesAffectation;
    TXiModaliteService &FModalitesService;
    TXiNatureSupport &FNaturesSupport;
    TXiO365 &FComptesO365;
    TXiSalle &FSalles;
    TXiStatut &FStatuts;
    TXiVille &FVilles;
    TIndexComparaison<TypeProfesseur> *FIndexNomPrenom;
    // Extracted teachers first, then by name.
    TIndexComparaison<TypeProfesseur> *FIndexExtraitNomPrenom;
    TIndexComparaison<TypeProfesseur> *FIndexNom;
    TIndexComparaison<TypeProfesseur> *FIndexInsee;
    // Teachers without a photo are left out.
    TIndexComparaison<TypeProfesseur> *FIndexPhoto;
    // The two placeholders; the user's teachers are left out.
    TIndexComparaison<TypeProfesseur> *FIndexOrigine;
    TIndexComparaison<TypeProfesseur> *FIndexNomPrenomSansCasse;
    TIndexComparaison<TypeProfesseur> *FIndexConsultationCDT;
    TIndexComparaison<TypeProfesseur> *FIndexRemplacant;
    // Blank identifiers are left out.
    TIndexComparaison<TypeProfesseur> *FIndexGuidVieEtab;
    std::array<TIndexComparaison<TypeProfesseur> *, NombreClesReferences> FIndexReferences;
};

class TXiProfesseur : public TXiProfesseur_Base {
    TAV_CLASSE_XI(TXiProfesseur, TXiProfesseur_Base)
public:
    // The occurrences the not-yet-designated teacher is created with.
    static constexpr int32_t NombreDOccurencesNonDesigne = 300;

    using TXiProfesseur_Base::TXiProfesseur_Base;

    // "- Non encore désigné -".
    static QString NomProfesseurNonDesigne();

    // A user's teacher of one occurrence, of the block's quota, one hour of services at most,
    // the "Définitif" status, the empty subject and the default rights profile, who may
    // communicate with the guardians. The logins and the constraints row stay 0: the
    // services create them first.
    void ValeursParDefautDe(TypeProfesseur &ARecord) const override;
    // The two placeholders are neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroProfesseurVide() const { return FProfesseurVide; }
    void SetNumeroProfesseurVide(uint32_t ANumero) { FProfesseurVide = ANumero; }
    uint32_t NumeroProfesseurNonDesigne() const { return FProfesseurNonDesigne; }
    void SetNumeroProfesseurNonDesigne(uint32_t ANumero) { FProfesseurNonDesigne = ANumero; }
    uint32_t PremierProfesseurReserve() const { return NumeroProfesseurVide(); }

    // A live row that is neither placeholder.
    bool EstProfesseurReel(uint32_t ANumero) const;
    int32_t NombreProfesseursReserves() const;
    int32_t NombreProfesseursReels() const;
    TypeEnsembleCardinal EnsembleNumerosProfesseursReels() const;
    // By surname, then first name.
    TypeListeCardinal ListeProfesseursReels() const;
    TypeListeCardinal ProfesseursReelsParNom() const { return ListeProfesseursReels(); }
    bool LireProfesseur(uint32_t ANumero, TypeProfesseur &ARecord) const {
        return Lire(ANumero, ARecord);
    }

    // Exact; 0 when none.
    uint32_t NumeroDeNomEtPrenom(const QString &ANom, const QString &APrenom) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumero(const QString &ANom, const QString &APrenom, bool AApproche) const;
    // The two texts trimmed.
    TypeListeCardinal NumerosDeNomEtPrenom(const QString &ANom, const QString &APrenom) const;
    // Without the characters of ACaracteres on either side, case and accents ignored; in
    // table order.
    TypeListeCardinal NumerosDeNomEtPrenomSansCaracteres(const QString &ANom,
                                                         const QString &APrenom,
                                                         const QString &ACaracteres) const;
    // 0 for the photo 0.
    uint32_t NumeroDeFichierExternePhoto(uint32_t APhoto) const;
    // 0 for OCPr_Utilisateur or an absent placeholder.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationProfesseur AOrigine) const;

    // The teachers whose field holds that row, in index order.
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiant(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiantCAS(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiantENT(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiantIManuel(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiantImportENT(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAuthentifiantVelmar(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroAutorisation(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroCivilite(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroContraintes(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroCoordonnees(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroDisciplineRecrut(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroFonctionProf(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroGrade(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroInspecteur(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroMatierePref(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroModaliteAffectation(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroModaliteService(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroNatureSupport(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroSallePreferentielle(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroStatut(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursAvecNumeroVilleNaissance(uint32_t ANumero) const;
    TCardinalDynArray ProfesseursSelonConsultationCDT(bool AValeur) const;
    TCardinalDynArray ProfesseursSelonRemplacantPotentiel(bool AValeur) const;

    // The fields of one teacher; the values below the neutral ones for an absent teacher.
    bool EstExtrait(uint32_t ANumero) const;
    bool EstMembreDuCA(uint32_t ANumero) const;
    bool DestinataireInfosGenerales(uint32_t ANumero) const;
    bool DestinataireInfosParent(uint32_t ANumero) const;
    bool EstRemplacantPotentiel(uint32_t ANumero) const;
    int32_t NombreDOccurences(uint32_t ANumero) const;
    bool EstProfesseurMultiple(uint32_t ANumero) const;
    uint32_t NumeroMatierePref(uint32_t ANumero) const;
    uint32_t NumeroFichierExternePhoto(uint32_t ANumero) const;
    uint32_t NumeroDisciplineRecrut(uint32_t ANumero) const;
    uint32_t NombreHeuresP1(uint32_t ANumero) const;
    // 0 also for the rooms table's empty room.
    uint32_t NumeroSallePreferentielle(uint32_t ANumero) const;
    // The block's quota for an absent teacher.
    TypeDuree QuotiteService(uint32_t ANumero) const;
    // The default profile for an absent teacher.
    uint32_t NumeroAutorisationDeProfesseur(uint32_t ANumero) const;
    // The rights table's default record when the teacher or the profile row is absent.
    TypeAutorisationProfesseur AutorisationDeProfesseur(uint32_t ANumero) const;
    // STP_Aucun when the teacher or the status row is absent.
    TypeStatutProfesseur StatutDeProfesseur(uint32_t ANumero) const;
    bool CommunicationResponsableAutorisee(uint32_t ANumero) const;
    bool CommunicationEleveAutorisee(uint32_t ANumero) const;

    // The contact-details table's default record for an absent teacher or row; the queries
    // below read it.
    TypeCoordonnees CoordonneesDeProfesseur(uint32_t ANumero) const;
    uint32_t NumeroVilleDeProfesseur(uint32_t ANumero) const;
    uint32_t NumeroPaysDeProfesseur(uint32_t ANumero) const;
    bool SMSAutorise(uint32_t ANumero) const;
    bool EmailAutorise(uint32_t ANumero) const;
    bool CourrierPapierAutorise(uint32_t ANumero) const;
    QString EmailDeProfesseur(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosGenerales(uint32_t ANumero) const;
    bool EstDestinataireEmailInfosParent(uint32_t ANumero) const;
    // Every row, placeholders included.
    TypeEnsembleCardinal ProfesseursDeVille(uint32_t AVille) const;
    TypeEnsembleCardinal ProfesseursDePays(uint32_t APays) const;
    int32_t NombreProfesseursDeVille(uint32_t AVille) const;

    // The placeholders left out.
    TypeEnsembleCardinal EnsembleProfesseursExtraits() const;
    TypeEnsembleCardinal ProfesseursExtraits() const { return EnsembleProfesseursExtraits(); }
    int32_t NombreProfesseursExtraits() const;
    // Through the unchecked write, real teachers only; whether a row changed.
    bool SetEstExtrait(uint32_t ANumero, bool AValeur);
    bool SetEstExtraitTous(bool AValeur);
    // With AValeur true, the extraction is first cleared.
    bool SetEstExtraitListe(const TCardinalDynArray &ANumeros, bool AValeur);

    // 0 not allowed, 1 allowed until yesterday, 2 allowed on ADate, 3 allowed from a later
    // day; days compared, the time of day ignored.
    static int32_t EtatConsultationCDT(const TypeProfesseur &AProfesseur, double ADate);

private:
    // Every row whose contact details hold AValeur in AChamp.
    TypeEnsembleCardinal ProfesseursDeCoordonnees(uint32_t TypeCoordonnees::*AChamp,
                                                  uint32_t AValeur) const;

    // Follow rollbacks; 0 after Vider or once their row is deleted.
    TCelluleTransactionnelle FProfesseurVide{*this};
    TCelluleTransactionnelle FProfesseurNonDesigne{*this};
};
