#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/MEF.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/eleves/DossierMedical.h"
#include "school/eleves/EleveGEP.h"
#include "school/eleves/GenreAnnee.h"
#include "school/eleves/InfosEleve.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/eleves/MotifDeSortie.h"
#include "school/eleves/Mutuelle.h"
#include "school/eleves/Provenance.h"
#include "school/eleves/RaisonNonCotisationMutuelle.h"
#include "school/eleves/RegimeEleve.h"
#include "school/eleves/StatutEleve.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/Filiere.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"
#include "school/tables/O365.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/Telephone.h"
#include "school/types/Type3Etats.h"

#include <QString>
#include <array>
#include <cstdint>

// The meals a pupil takes, one set a weekday from Monday.
using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;

// A pupil of the school. It sits with the classes because its training levels reference
// the levels. Number fields are article numbers of the tables the constructor takes, 0 for
// none; dates are 0 when not set.
struct TypeEleve {
    uint32_t Ident;
    uint32_t NumeroCivilite;
    QString Nom;
    QString NomDeNaissance;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroNational; // unique when not empty
    TypeInfoNaissance InfoNaissance;
    uint32_t NumeroCoordonnees;
    TypeScolariteActive ScolariteActive;
    TypeScolaritePrecedente ScolaritePrecedente;
    uint32_t NumeroDefautEtablissementBase;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement; // 0: has not left
    uint32_t NumeroDernierEtablissement;
    uint32_t NumeroProvenance;
    uint32_t NumeroMotifDeSortie;
    TypeInfoParents InfoParents;
    bool AdhesionTransport;
    uint32_t NumeroExamenScolaire;
    TypeRegimeHebdomadaire RegimeHebdomadaire;
    uint32_t NumeroDossierMedical;
    bool Appel;
    uint32_t NumeroAuthentifiant;
    uint32_t NumeroAuthentifiantENT;
    uint32_t NumeroAuthentifiantCAS; // unique when not 0
    uint32_t NumeroAuthentifiantIManuel;
    uint32_t NumeroAuthentifiantImportENT;
    bool RencontresSepareesDesResponsables;
    Type3Etats APER;
    TDateTime DateAPER;
    Type3Etats ASSR1;
    TDateTime DateASSR1;
    Type3Etats ASSR2;
    TDateTime DateASSR2;
    Type3Etats APS;
    TDateTime DateAPS;
    Type3Etats PSC1;
    TDateTime DatePSC1;
    TypeNumeroSecuriteSociale NumeroSecuriteSociale;
    uint32_t NumeroCompagnieAssurance;
    QString PoliceAssurance;
    uint32_t NumeroMutuelle;
    Type3Etats CotisationMutuelle;
    uint32_t NumeroRaisonNonCotisationMutuelle;
    QString NomDivisionGEP; // a national class's name, not a number
    uint32_t NumeroEleveGEP;
    uint32_t IdentSconet;
    QString NumeroDansEtablissement;
    uint32_t IdPrv; // $FFFFFFFF for a new pupil
    TDateTime DateModifSconet;
    bool EstExtrait;
    uint32_t NumeroO365;
    uint32_t NumeroFichierExternePhoto; // unique when not 0
    QString NumeroChambre;
    QString Dortoir;
    QString IdentifiantSelf;
    uint32_t NumeroFiliere;
    TDateTime DateImportSiecle;
    TypeModificationsSiecleEleve ModificationsSiecle;
    TypeScolaritePrevisionnelle ScolaritePrevisionnelle;
    bool InterdictionReponseMessage;
    bool AccesEspaceEleve;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCivilite), TAV_CHAMP(Nom),
    TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3),
    TAV_CHAMP(NumeroNational), TAV_CHAMP(InfoNaissance), TAV_CHAMP(NumeroCoordonnees),
    TAV_CHAMP(ScolariteActive), TAV_CHAMP(ScolaritePrecedente),
    TAV_CHAMP(NumeroDefautEtablissementBase), TAV_CHAMP_DATE(DateEntreeEtablissement),
    TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(NumeroDernierEtablissement),
    TAV_CHAMP(NumeroProvenance), TAV_CHAMP(NumeroMotifDeSortie), TAV_CHAMP(InfoParents),
    TAV_CHAMP(AdhesionTransport), TAV_CHAMP(NumeroExamenScolaire), TAV_CHAMP(RegimeHebdomadaire),
    TAV_CHAMP(NumeroDossierMedical), TAV_CHAMP(Appel), TAV_CHAMP(NumeroAuthentifiant),
    TAV_CHAMP(NumeroAuthentifiantENT), TAV_CHAMP(NumeroAuthentifiantCAS),
    TAV_CHAMP(NumeroAuthentifiantIManuel), TAV_CHAMP(NumeroAuthentifiantImportENT),
    TAV_CHAMP(RencontresSepareesDesResponsables), TAV_CHAMP(APER), TAV_CHAMP_DATE(DateAPER),
    TAV_CHAMP(ASSR1), TAV_CHAMP_DATE(DateASSR1), TAV_CHAMP(ASSR2), TAV_CHAMP_DATE(DateASSR2),
    TAV_CHAMP(APS), TAV_CHAMP_DATE(DateAPS), TAV_CHAMP(PSC1), TAV_CHAMP_DATE(DatePSC1),
    TAV_CHAMP(NumeroSecuriteSociale), TAV_CHAMP(NumeroCompagnieAssurance),
    TAV_CHAMP(PoliceAssurance), TAV_CHAMP(NumeroMutuelle), TAV_CHAMP(CotisationMutuelle),
    TAV_CHAMP(NumeroRaisonNonCotisationMutuelle), TAV_CHAMP(NomDivisionGEP),
    TAV_CHAMP(NumeroEleveGEP), TAV_CHAMP(IdentSconet), TAV_CHAMP(NumeroDansEtablissement),
    TAV_CHAMP(IdPrv), TAV_CHAMP_DATE(DateModifSconet), TAV_CHAMP(EstExtrait), TAV_CHAMP(NumeroO365),
    TAV_CHAMP(NumeroFichierExternePhoto), TAV_CHAMP(NumeroChambre), TAV_CHAMP(Dortoir),
    TAV_CHAMP(IdentifiantSelf), TAV_CHAMP(NumeroFiliere), TAV_CHAMP_DATE(DateImportSiecle),
    TAV_CHAMP(ModificationsSiecle), TAV_CHAMP(ScolaritePrevisionnelle),
    TAV_CHAMP(InterdictionReponseMessage), TAV_CHAMP(AccesEspaceEleve))

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
    TAV_CLASSE_XI(TXiEleve_Base, TXiClientServeur_)
public:
    TXiEleve_Base(TXiAuthentifiant &AAuthentifiants, TXiAutorisationSortie &AAutorisations,
                  TXiCivilite &ACivilites, TXiCompagnieAssurance &ACompagnies,
                  TXiCoordonnees &ACoordonnees, TXiDivisionGEP &ADivisions,
                  TXiDossierMedical &ADossiers, TXiEleveGEP &AElevesGEP,
                  TXiEtablissement &AEtablissements, TXiEtablissementBase &AEtablissementsBase,
                  TXiExamenScolaire &AExamens, TXiFichierExterne &AFichiers, TXiFiliere &AFilieres,
                  TXiMEF &AMEF, TXiMotifDeSortie &AMotifs, TXiMutuelle &AMutuelles, TXiO365 &AO365,
                  TXiPays &APays, TXiProvenance &AProvenances,
                  TXiRaisonNonCotisationMutuelle &ARaisons, TXiRegimeEleve &ARegimes,
                  TXiStatutEleve &AStatuts, TXiVille &AVilles);

    void DeclarerReferencements() override;

    // The modes of the three keys that hold only the rows with a value, each once.
    virtual TypeModeIndexation FiltreNumeroNational(const TypeEleve &ARecord) const = 0;
    virtual TypeModeIndexation FiltreAuthentifiantCAS(const TypeEleve &ARecord) const = 0;
    virtual TypeModeIndexation FiltreFichierExternePhoto(const TypeEleve &ARecord) const = 0;

protected:
    TXiAuthentifiant &FAuthentifiants;
    TXiAutorisationSortie &FAutorisations;
    TXiCivilite &FCivilites;
    TXiCompagnieAssurance &FCompagnies;
    TXiCoordonnees &FCoordonnees;
    // Not referenced: the pupil names its national class by name.
    TXiDivisionGEP &FDivisions;
    TXiDossierMedical &FDossiers;
    TXiEleveGEP &FElevesGEP;
    TXiEtablissement &FEtablissements;
    TXiEtablissementBase &FEtablissementsBase;
    TXiExamenScolaire &FExamens;
    TXiFichierExterne &FFichiers;
    TXiFiliere &FFilieres;
    TXiMEF &FMEF;
    TXiMotifDeSortie &FMotifs;
    TXiMutuelle &FMutuelles;
    TXiO365 &FO365;
    TXiPays &FPays;
    TXiProvenance &FProvenances;
    TXiRaisonNonCotisationMutuelle &FRaisons;
    TXiRegimeEleve &FRegimes;
    TXiStatutEleve &FStatuts;
    TXiVille &FVilles;

    using TIndex = TIndexComparaison<TypeEleve>;
    TIndex *FIndexNomPrenomDate, *FIndexSconet, *FIndexEleveGEP, *FIndexExtraits,
        *FIndexNumeroNational, *FIndexNumeroDansEtablissement, *FIndexIdPrv,
        *FIndexAuthentifiantENT, *FIndexAuthentifiant, *FIndexAuthentifiantCAS, *FIndexPhoto,
        *FIndexDortoir, *FIndexDateNaissance, *FIndexNomPrenomDateSansCasse,
        *FIndexAuthentifiantIManuel, *FIndexAuthentifiantImportENT, *FIndexAutorisationSortie,
        *FIndexCivilite, *FIndexCompagnieAssurance, *FIndexCoordonnees, *FIndexNomDivisionGEP,
        *FIndexDossierMedical, *FIndexDernierEtablissement, *FIndexEtablissementPrecedent,
        *FIndexEtablissementBase, *FIndexExamenScolaire, *FIndexFiliere, *FIndexMEFActif,
        *FIndexMEFPrecedent, *FIndexMEFPrevisionnel, *FIndexMotifDeSortie, *FIndexMutuelle,
        *FIndexO365, *FIndexPaysNaissance, *FIndexPaysNationalite, *FIndexProvenance,
        *FIndexRaisonNonCotisation, *FIndexRegime, *FIndexStatut, *FIndexStatutPrecedent,
        *FIndexVilleNaissance;
};

class TXiEleve : public TXiEleve_Base {
    TAV_CLASSE_XI(TXiEleve, TXiEleve_Base)
public:
    using TXiEleve_Base::TXiEleve_Base;

    // Days after birth past which a pupil is major (18 years of 365.25 days, rounded).
    static constexpr double JoursMajorite = 6575.0;
    // What an absent pupil's entry date reads: after any real date.
    static constexpr TDateTime DateEntreeAbsente = 9223372036854775808.0;

    TypeModeIndexation FiltreNumeroNational(const TypeEleve &ARecord) const override;
    TypeModeIndexation FiltreAuthentifiantCAS(const TypeEleve &ARecord) const override;
    TypeModeIndexation FiltreFichierExternePhoto(const TypeEleve &ARecord) const override;
    // The yearly exit authorisation and the main establishment base, read at the call;
    // IdPrv $FFFFFFFF; the pupils' space open.
    void ValeursParDefautDe(TypeEleve &ARecord) const override;

    // --- one pupil ---
    uint32_t NumeroParNomPrenomDate(const QString &ANom, const QString &APrenom,
                                    TDateTime ADateNaissance) const;
    // 0 for the empty text.
    uint32_t NumeroParNumeroNational(const QString &ANumeroNational) const;
    // 0 for 0.
    uint32_t NumeroParFichierPhoto(uint32_t AFichier) const;
    uint32_t NumeroParEleveGEP(uint32_t AEleveGEP) const;
    // With ATolerant, case and accents of the names ignored.
    uint32_t RechercherNumero(const QString &ANom, const QString &APrenom, TDateTime ADateNaissance,
                              bool ATolerant) const;
    // The first in the key's order; the empty text is a number like any other.
    uint32_t NumeroParNumeroDansEtablissement(const QString &ANumero) const;
    // The pupils of that Sconet identifier in that establishment base, in key order.
    TCardinalDynArray ElevesDeIdentSconet(uint32_t AIdentSconet, uint32_t AEtablissementBase) const;
    // The name key (Nom, Prenom, InfoNaissance.Date), the order of pupil lists.
    const TIndexComparaison<TypeEleve> &IndexNomPrenomDate() const { return *FIndexNomPrenomDate; }

    // --- the pupils of one referenced row, in index order ---
    TCardinalDynArray ElevesDeAuthentifiant(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeAuthentifiantCAS(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeAuthentifiantENT(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeAuthentifiantIManuel(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeAuthentifiantImportENT(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeAutorisationSortie(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeCivilite(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeCompagnieAssurance(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeCoordonnees(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeDossierMedical(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeEleveGEP(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeDernierEtablissement(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeEtablissementPrecedent(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeEtablissementBase(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeExamenScolaire(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeFiliere(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeMEFActif(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeMEFPrecedent(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeMEFPrevisionnel(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeMotifDeSortie(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeMutuelle(uint32_t ANumero) const;
    TCardinalDynArray ElevesDePaysNaissance(uint32_t ANumero) const;
    TCardinalDynArray ElevesDePaysNationalite(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeProvenance(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeRaisonNonCotisationMutuelle(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeRegime(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeStatut(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeStatutPrecedent(uint32_t ANumero) const;
    TCardinalDynArray ElevesDeVilleNaissance(uint32_t ANumero) const;

    // --- fields; an absent pupil reads 0, false or empty unless said ---
    uint32_t GetNumeroCoordonnees(uint32_t AEleve) const;
    bool GetRencontresSepareesDesResponsables(uint32_t AEleve) const;
    // DateEntreeAbsente for an absent pupil.
    TDateTime GetDateEntree(uint32_t AEleve) const;
    TDateTime GetDateSortie(uint32_t AEleve) const;
    bool GetSexe(uint32_t AEleve) const;
    static bool GetSexe(const TypeEleve &AEleve) { return AEleve.InfoNaissance.Sexe; }
    QString GetNumeroNational(uint32_t AEleve) const;
    bool GetInterdictionReponseMessage(uint32_t AEleve) const;
    uint32_t GetNumeroRegimeEleve(uint32_t AEleve) const;
    // AGenre: a TypeGenreAnnee; the forecast year has no status.
    uint32_t GetNumeroStatutEleve(uint32_t AEleve, uint32_t AGenre) const;
    TypeRegimeHebdomadaire GetRegimeHebdomadaire(uint32_t AEleve) const;
    uint32_t GetNumeroDossierMedical(uint32_t AEleve) const;
    uint32_t GetNumeroFichierExternePhoto(uint32_t AEleve) const;
    uint32_t GetNumeroFiliere(uint32_t AEleve) const;
    TDateTime GetDateNaissance(uint32_t AEleve) const;
    bool GetAdhesionTransport(uint32_t AEleve) const;
    uint32_t GetNumeroAutorisationSortie(uint32_t AEleve) const;
    // AGenre: a TypeGenreAnnee; 0 for another value.
    uint32_t GetNumeroMEF(uint32_t AEleve, uint32_t AGenre) const;
    bool EstRedoublant(uint32_t AEleve) const;
    static bool EstRedoublant(const TypeEleve &AEleve) { return AEleve.ScolariteActive.Redoublant; }
    bool EstRedoublantPrevisionnel(uint32_t AEleve) const;
    bool GetAccesEspaceEleve(uint32_t AEleve) const;
    // The regime includes the midday or the evening meal.
    bool PrendUnRepas(uint32_t AEleve) const;

    // --- the pupil's contact details: the table's default record when absent ---
    TypeCoordonnees GetCoordonnees(uint32_t AEleve) const;
    uint32_t GetNumeroVille(uint32_t AEleve) const;
    uint32_t GetNumeroPays(uint32_t AEleve) const;
    bool GetSMSAutorise(uint32_t AEleve) const;
    bool GetEmailAutorise(uint32_t AEleve) const;
    bool GetCourrierPapierAutorise(uint32_t AEleve) const;
    // An e-mail address that is not blank.
    bool AUnEmail(uint32_t AEleve) const;
    QString GetAdresse1(uint32_t AEleve) const;
    QString GetAdresse2(uint32_t AEleve) const;
    QString GetAdresse3(uint32_t AEleve) const;
    QString GetAdresse4(uint32_t AEleve) const;
    QString GetCodePostal(uint32_t AEleve) const;
    TypeTelephone GetTelephonePortable(uint32_t AEleve) const;
    TypeTelephone GetTelephoneFixe(uint32_t AEleve) const;
    TypeTelephone GetAutreTelephone(uint32_t AEleve) const;
    QString GetNumeroPortableFormate(uint32_t AEleve) const;
    QString GetIndicatifPortableFormate(uint32_t AEleve) const;
    QString GetEmail(uint32_t AEleve) const;
    // Walks every pupil, in number order.
    TCardinalDynArray ElevesDeVille(uint32_t AVille) const;
    TCardinalDynArray ElevesDePays(uint32_t APays) const;

    // --- presence, exit and age; sets ascending ---
    bool EstPresentADate(uint32_t AEleve, TDateTime ADate) const;
    TDateTime BornerDateSurPresence(uint32_t AEleve, TDateTime ADate) const;
    // ADate 0: today. Strictly after the exit date; ADateSortie is then that date, else 0.
    bool EstSorti(uint32_t AEleve, TDateTime &ADateSortie, TDateTime ADate) const;
    bool EstSorti(uint32_t AEleve, TDateTime ADate = 0) const;
    bool EstNonSorti(uint32_t AEleve, TDateTime ADate = 0) const {
        return !EstSorti(AEleve, ADate);
    }
    void SeparerElevesSortis(const TCardinalDynArray &AEleves, TDateTime ADate,
                             TCardinalDynArray &APresents, TCardinalDynArray &ASortis) const;
    int32_t NombreElevesSortis(TDateTime ADate) const;
    TCardinalDynArray ElevesSortisAvant(TDateTime ADate) const;
    TCardinalDynArray ElevesArrivesApres(TDateTime ADate) const;
    TCardinalDynArray ElevesNonSortisA(TDateTime ADate) const;
    TCardinalDynArray ElevesPresentsSurPeriode(TDateTime ADebut, TDateTime AFin) const;
    bool EstMajeur(uint32_t AEleve) const { return EstMajeurADate(AEleve, 0); }
    // ADate 0: now. More than JoursMajorite days after a known birth date.
    bool EstMajeurADate(uint32_t AEleve, TDateTime ADate) const;
    // AGenre 0: all; 1: not left; 2: left. Oldest first.
    TCardinalDynArray ElevesMajeurs(uint32_t AGenre) const;
    // The others, those without a birth date included; AGenre as for ElevesMajeurs.
    TCardinalDynArray ElevesMineurs(uint32_t AGenre) const;

    // --- extraction ---
    // Through the checked write; false when nothing was written (absent, unchanged, refused).
    bool SetEstExtrait(uint32_t AEleve, bool AValeur);
    void SetEstExtraitTous(bool AValeur);
    // Stops at the first refused write; true when every write went through.
    bool SetEstExtraitListe(const TCardinalDynArray &AEleves, bool AValeur);
    // By name, then first name.
    TCardinalDynArray ElevesExtraits() const;
    int32_t NombreElevesExtraitsPresents() const;

    // --- other queries ---
    // The pupils whose national class name is that class's, compared exactly; number order.
    TCardinalDynArray ElevesDeDivisionGEP(uint32_t ADivision) const;
    int32_t NombreElevesDuRegime(uint32_t ARegime) const;
    bool ExisteEleveSansRegime() const;
    TCardinalDynArray ElevesSelonInterdictionReponseMessage(bool AInterdiction) const;
    // Names without the characters of AIgnores, case and accents ignored, the same birth
    // date exactly; number order.
    TCardinalDynArray ElevesHomonymes(const QString &ANom, const QString &APrenom,
                                      TDateTime ADateNaissance, const QString &AIgnores) const;
    TCardinalDynArray ElevesDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    TCardinalDynArray ElevesDeNomEtDate(const QString &ANom, TDateTime ADateNaissance) const;
    // The same surname, or first name (spaces and hyphens left out), or birth date.
    TCardinalDynArray ElevesCandidatsCorrespondance(const QString &ANom, const QString &APrenom,
                                                    TDateTime ADateNaissance) const;
    // The pupils of the base's last SIECLE import, created or modified by it; the import's
    // date, 0 when the base is absent.
    TDateTime ElevesDuDernierImportSiecle(uint32_t AEtablissementBase, TCardinalDynArray &ACrees,
                                          TCardinalDynArray &AModifies) const;
    TCardinalDynArray MEFsDesEleves(const TCardinalDynArray &AEleves, uint32_t AGenre) const;
    TCardinalDynArray ElevesDeMEF(uint32_t AMEF, uint32_t AGenre) const;
    TCardinalDynArray ElevesDesMEFs(const TCardinalDynArray &AMEFs, uint32_t AGenre) const;
    TCardinalDynArray
    ElevesDesDerniersEtablissements(const TCardinalDynArray &AEtablissements) const;
    TCardinalDynArray
    ElevesDesEtablissementsPrecedents(const TCardinalDynArray &AEtablissements) const;

private:
    template <class F> TCardinalDynArray ElevesTels(F &&ACondition) const;
};
