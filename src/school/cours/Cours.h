#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/EtatCours.h"
#include "school/cours/HeterogeneiteCours.h"
#include "school/cours/ImpMonoBloc.h"
#include "school/cours/ImpSeancesProfs.h"
#include "school/cours/LibelleCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/OperationCours.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RaisonEchec.h"
#include "school/cours/SemaineFrequence.h"
#include "school/cours/StatusExportationDorvane.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutExportationSTSWEB.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenrePeriode.h"

#include <cstdint>

// The states and relationships the scans select on.
using TypeEtatsCours = TEnsembleDe<TypeEtatCours, EnEchec, APoser>;
using TypeParentesCours = TEnsembleDe<TypeParenteCours, CoursSimple, CoursFils>;

// A course of the timetable. A child course's place is relative to its father's, and it
// answers its father's state and print settings.
struct TypeCours {
    uint32_t Ident;
    TypeStatutCours StatutCours;
    uint32_t Place; // a child's: relative to its father's
    uint32_t Duree; // in places
    TypeGenrePeriode Periode;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    TypeParenteCours Parente;
    uint32_t NumeroCoursPere; // a child's father; 0 otherwise
    bool DansDomaine;
    TypeChoixSemaine ChoixSemaine;
    uint32_t AnciennePlace;
    uint32_t NumeroLibelle; // 0 allowed
    bool EstExtrait;
    TypeEtatCours Etat;
    uint8_t Familles; // bit n: family n; bit 7 is the course mark
    TypeRaisonEchec RaisonEchec;
    uint32_t NumeroServiceEVS;
    TypeModeRepartition ModeRepartition;
    TypeModeRepartition ModeRepartitionReel;
    TypeHeterogeneiteCours Heterogeneite;
    bool HomogeneOccupation;
    uint32_t IdentifiantCours; // shared by related courses
    TypeModaliteDElection ModaliteDElection;
    bool AvecInterClasse;
    bool Fractionnable;
    uint32_t NumeroMatiere;
    uint32_t NumeroSite; // 0 allowed
    uint32_t NumeroPonderation;
    uint32_t NumeroAlternance;
    uint32_t NumeroModalite;
    uint32_t NumeroCalendrier; // 0 allowed
    bool AlternanceAutomatique;
    bool CoursFilsVolatiles;
    TypeStatusExportationDorvane StatusExportationDorvane;
    TypeStatutExportationSTSWEB StatutExportationSTSWEB;
    bool CoEnseignement;
    bool PersonnaliseForce;
    TypeImpsMonoBloc ImpressionMonoBloc;
    TypeImpSeancesProfs ImpressionSeancesProfs;
    bool VerrouSouple;
    bool EstPermanence;
    uint32_t PlaceMiseEnAttente;  // PlaceAucune when none
    uint32_t DernierePlaceConnue; // PlaceAucune when none
    uint32_t IdentificateurBaseTav;
    uint32_t IdentTav;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;

    bool AdmetRessourcesPartielles() const { return StatutCours == EnseignementNormal; }
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeCours, TAV_CHAMP(Ident), TAV_CHAMP(StatutCours), TAV_CHAMP(Place), TAV_CHAMP(Duree),
    TAV_CHAMP(Periode), TAV_CHAMP(DomaineCours), TAV_CHAMP(DomainePotentiel), TAV_CHAMP(Parente),
    TAV_CHAMP(NumeroCoursPere), TAV_CHAMP(DansDomaine), TAV_CHAMP(ChoixSemaine),
    TAV_CHAMP(AnciennePlace), TAV_CHAMP(NumeroLibelle), TAV_CHAMP(EstExtrait), TAV_CHAMP(Etat),
    TAV_CHAMP(Familles), TAV_CHAMP(RaisonEchec), TAV_CHAMP(NumeroServiceEVS),
    TAV_CHAMP(ModeRepartition), TAV_CHAMP(ModeRepartitionReel), TAV_CHAMP(Heterogeneite),
    TAV_CHAMP(HomogeneOccupation), TAV_CHAMP(IdentifiantCours), TAV_CHAMP(ModaliteDElection),
    TAV_CHAMP(AvecInterClasse), TAV_CHAMP(Fractionnable), TAV_CHAMP(NumeroMatiere),
    TAV_CHAMP(NumeroSite), TAV_CHAMP(NumeroPonderation), TAV_CHAMP(NumeroAlternance),
    TAV_CHAMP(NumeroModalite), TAV_CHAMP(NumeroCalendrier), TAV_CHAMP(AlternanceAutomatique),
    TAV_CHAMP(CoursFilsVolatiles), TAV_CHAMP(StatusExportationDorvane),
    TAV_CHAMP(StatutExportationSTSWEB), TAV_CHAMP(CoEnseignement), TAV_CHAMP(PersonnaliseForce),
    TAV_CHAMP(ImpressionMonoBloc), TAV_CHAMP(ImpressionSeancesProfs), TAV_CHAMP(VerrouSouple),
    TAV_CHAMP(EstPermanence), TAV_CHAMP(PlaceMiseEnAttente), TAV_CHAMP(DernierePlaceConnue),
    TAV_CHAMP(IdentificateurBaseTav), TAV_CHAMP(IdentTav), TAV_CHAMP(DomaineAppel),
    TAV_CHAMP(DomaineAppelSaisieProprietaire))

class TXiCours_Base : public TXiClientServeur<TypeCours> {
    TAV_CLASSE_XI(TXiCours_Base, TXiClientServeur_)
public:
    TXiCours_Base(TXiAlternance &AAlternances, TXiCalendrier &ACalendriers,
                  TXiLibelleCours &ALibellesCours, TXiMatiere &AMatieres, TXiModalite &AModalites,
                  TXiPonderation &APonderations, TXiSite &ASites);

    void DeclarerReferencements() override;

protected:
    TXiAlternance &FAlternances;
    TXiCalendrier &FCalendriers;
    TXiLibelleCours &FLibellesCours;
    TXiMatiere &FMatieres;
    TXiModalite &FModalites;
    TXiPonderation &FPonderations;
    TXiSite &FSites;
    TIndexComparaison<TypeCours> *FIndexMatierePlace;
    TIndexComparaison<TypeCours> *FIndexPlaceMatiere;
    TIndexComparaison<TypeCours> *FIndexIdentTav;
    TIndexComparaison<TypeCours> *FIndexMatierePlaceDecroissante;
    TIndexComparaison<TypeCours> *FIndexStatutPlace;
    TIndexComparaison<TypeCours> *FIndexExtraits;
    TIndexComparaison<TypeCours> *FIndexServiceEVS;
    TIndexComparaison<TypeCours> *FIndexStatutParente;
    TIndexComparaison<TypeCours> *FIndexEtat;
    TIndexComparaison<TypeCours> *FIndexStatutPere;
    TIndexComparaison<TypeCours> *FIndexIdentifiant;
    TIndexComparaison<TypeCours> *FIndexAlternance;
    TIndexComparaison<TypeCours> *FIndexCalendrier;
    TIndexComparaison<TypeCours> *FIndexPere;
    TIndexComparaison<TypeCours> *FIndexLibelle;
    TIndexComparaison<TypeCours> *FIndexModalite;
    TIndexComparaison<TypeCours> *FIndexPonderation;
    TIndexComparaison<TypeCours> *FIndexSite;
};

class TXiCours : public TXiCours_Base {
    TAV_CLASSE_XI(TXiCours, TXiCours_Base)
public:
    static constexpr uint32_t PlaceAucune = 0xFFFFFFFF;
    static constexpr int BitCoursMarque = 7;

    TXiCours(TXiAlternance &AAlternances, TXiCalendrier &ACalendriers,
             TXiLibelleCours &ALibellesCours, TXiMatiere &AMatieres, TXiModalite &AModalites,
             TXiPonderation &APonderations, TXiSite &ASites);

    // The empty alternance and subject, the unit weighting and the CG modality as the other
    // tables hold them now; no place held.
    void ValeursParDefautDe(TypeCours &ARecord) const override;
    // Sorted on StatutCours, Parente, NumeroCoursPere: for walks by key.
    const TIndexComparaison<TypeCours> &IndexStatutParente() const { return *FIndexStatutParente; }
    // Sorted on StatutCours, Parente, !DansDomaine, !EstExtrait, Etat, RaisonEchec: the order
    // the failed courses are tried in.
    const TIndexComparaison<TypeCours> &IndexEtat() const { return *FIndexEtat; }

    // --- one course; an absent one answers the neutral value ---
    TypeStatutCours GetStatutCours(uint32_t ANumero) const;
    TypeParenteCours GetParente(uint32_t ANumero) const;
    uint32_t GetNumeroCoursPere(uint32_t ANumero) const;
    // Raises EExceptionArticleInexistant when the course or its father is missing.
    TypeCours GetArticlePere(uint32_t ANumero) const;
    TypeDomaine GetDomaineCours(uint32_t ANumero) const;
    TypeDomaine GetDomainePotentiel(uint32_t ANumero) const;
    uint32_t GetNumeroCalendrier(uint32_t ANumero) const;
    uint32_t GetDuree(uint32_t ANumero) const;
    uint32_t GetNumeroMatiere(uint32_t ANumero) const;
    bool EstCoursPere(uint32_t ANumero) const;
    bool EstCoursFils(uint32_t ANumero) const;
    bool EstPermanence(uint32_t ANumero) const;
    bool EstCoEnseignement(uint32_t ANumero) const;
    bool EstFractionnable(uint32_t ANumero) const;
    bool GetCoursFilsVolatiles(uint32_t ANumero) const;
    bool EstVerrouSouple(uint32_t ANumero) const;
    bool EstDansDomaineAppel(uint32_t ANumero, uint32_t ASemaine) const;
    // With AViaPere, a child answers its father's.
    bool EstExtrait(uint32_t ANumero, bool AViaPere) const;
    // A child answers its father's own value (a father is never a child: one level only).
    TypeEtatCours GetEtat(uint32_t ANumero) const;
    TypeImpsMonoBloc GetImpressionMonoBloc(uint32_t ANumero) const;
    TypeImpSeancesProfs GetImpressionSeancesProfs(uint32_t ANumero) const;
    // A child not placed, of a period of its own, takes its father's period when that is
    // not every week.
    TypeGenrePeriode GetPeriode(uint32_t ANumero) const;
    TypeGenrePeriode PeriodeEffectiveDuFils(uint32_t ANumero) const { return GetPeriode(ANumero); }
    // The place rules: a child's place is its father's, plus its own offset once the father
    // is placed. A child whose father is missing raises EExceptionArticleInexistant.
    uint32_t GetPlace(uint32_t ANumero) const;
    uint32_t GetPlaceMiseEnAttente(uint32_t ANumero) const;
    uint32_t GetDernierePlaceConnue(uint32_t ANumero) const;
    TypePlaceEtDuree GetPlaceEtDuree(uint32_t ANumero) const;
    static bool EstImposeArticle(const TypeCours &ARecord) { return ARecord.Etat == Impose; }
    bool EstExportableSTSWEB(uint32_t ANumero) const;
    // Whether another course holds this course's identifier and calendar; raises
    // EExceptionArticleInexistant for an absent course.
    bool ExisteIdentifiantCours(uint32_t ANumero) const;

    // --- by key ---
    TCardinalDynArray CoursDeAlternance(uint32_t AAlternance) const;
    TCardinalDynArray CoursDeCalendrier(uint32_t ACalendrier) const;
    TCardinalDynArray CoursDePere(uint32_t APere) const;
    TCardinalDynArray CoursDeLibelle(uint32_t ALibelle) const;
    TCardinalDynArray CoursDeModalite(uint32_t AModalite) const;
    TCardinalDynArray CoursDePonderation(uint32_t APonderation) const;
    TCardinalDynArray CoursDeSite(uint32_t ASite) const;
    // By descending place.
    TCardinalDynArray CoursDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray CoursDeLaMatiere(uint32_t AMatiere) const { return CoursDeMatiere(AMatiere); }
    TCardinalDynArray CoursDeLaModalite(uint32_t AModalite) const {
        return CoursDeModalite(AModalite);
    }
    TCardinalDynArray CoursDeLAlternance(uint32_t AAlternance) const {
        return CoursDeAlternance(AAlternance);
    }
    // The normal children.
    TCardinalDynArray CoursFilsDe(uint32_t APere) const;
    TCardinalDynArray CoursFilsOuLuiMeme(uint32_t ACours) const;
    // A child's siblings; empty for another course.
    TypeEnsembleCardinal CoursFreres(uint32_t ACours) const;
    TypeEnsembleCardinal FreresDuCours(uint32_t ACours) const { return CoursFreres(ACours); }
    int32_t NombreCoursFils(uint32_t APere) const;
    TCardinalDynArray CoursNormaux() const { return CoursDuStatut(EnseignementNormal); }
    TCardinalDynArray CoursDuStatut(TypeStatutCours AStatut) const;
    TCardinalDynArray CoursPeres() const;
    TCardinalDynArray CoursSimples() const;
    TCardinalDynArray CoursFils() const;
    TCardinalDynArray CoursPeresEtSimples() const;
    TCardinalDynArray CoursDesStatuts(const TypeEnsembleStatut &AStatuts) const;
    // Without the children.
    int32_t NombreCoursDuStatut(TypeStatutCours AStatut) const;
    int32_t NombreCoursDesStatuts(const TypeEnsembleStatut &AStatuts) const;
    TCardinalDynArray CoursDIdentifiant(uint32_t AIdentifiant, uint32_t ACalendrier) const;
    TypeEnsembleCardinal CoursDeMemeIdentifiant(uint32_t ACours) const;
    // Normal courses in their domain; children only with AAvecFils.
    TCardinalDynArray CoursExtraits(bool AAvecFils) const;
    TCardinalDynArray CoursNonExtraits(bool AAvecFils) const;
    int32_t NombreCoursExtraits(bool AAvecFils) const;
    // Every normal course but the children, counted in its domain.
    bool TousCoursExtraits() const;
    // Normal simple courses, then normal fathers.
    TCardinalDynArray CoursDEtat(TypeEtatCours AEtat, bool ADansDomaine, bool AEstExtrait) const;
    int32_t NombreCoursDEtat(TypeEtatCours AEtat, bool ADansDomaine, bool AEstExtrait) const;
    int32_t NombreCoursEnEchecAvecRaison(bool ADansDomaine, bool AEstExtrait) const;

    // --- scans ---
    TypeEnsembleCardinal CoursPlaces() const;
    TypeEnsembleCardinal CoursNonPlacesDesStatuts(const TypeEnsembleStatut &AStatuts) const;
    TCardinalDynArray CoursDesStatutsSurDomaine(const TypeEnsembleStatut &AStatuts,
                                                TypeDomaine ADomaine) const;
    TypeEnsembleCardinal PermanencesDesStatuts(const TypeEnsembleStatut &AStatuts) const;
    TypeEnsembleCardinal PermanencesDesStatutsEnSemaine(const TypeEnsembleStatut &AStatuts,
                                                        uint32_t ASemaine) const;
    TypeEnsembleCardinal PermanencesGenantes(TypeOperationCours AOperation,
                                             TypeDomaine ADomaine) const;
    TCardinalDynArray CoursEnEchecExtraitsSurDomaine(TypeDomaine ADomaine) const;
    // In place order.
    TCardinalDynArray CoursSelonEtatsEtParentes(const TypeEtatsCours &AEtats,
                                                const TypeParentesCours &AParentes,
                                                TypeDomaine ADomaine) const;
    TypeEnsembleCardinal CoursDeCalendrierSurDomainePotentiel(TypeDomaine ADomaine,
                                                              uint32_t ACalendrier,
                                                              bool AAvecFils) const;
    TCardinalDynArray CoursPlacesSurDomaine(TypeDomaine ADomaine) const;
    // The normal courses by their own place, unplaced ones last.
    TCardinalDynArray CoursNormauxParPlace() const;
    TCardinalDynArray CoursFreresSuperposes(uint32_t ACours) const;
    // A father whose children are all given stands for them (one child only with
    // AAvecFilsUnique).
    TypeEnsembleCardinal RegrouperCoursFils(const TCardinalDynArray &ACours,
                                            bool AAvecFilsUnique) const;
    TCardinalDynArray CoursMarques() const;
    int32_t NombreCoursNonFractionnables(const TCardinalDynArray &ACours) const;
    int32_t NombreVerrouSouple(const TCardinalDynArray &ACours) const;
    int32_t NombreCoursDesStatutsParmi(const TCardinalDynArray &ACours,
                                       const TypeEnsembleStatut &AStatuts) const;
    // Domains that meet and spans that meet; a duration of 0 covers no place.
    bool ChevaucheCours(uint32_t ACours, const TypePlaceEtDuree &APlaceEtDuree) const;
    // Bit n set when field n of the change mask differs.
    static uint64_t DifferencesCours(const TypeCours &A, const TypeCours &B);

    // --- bulk changes, through the unchecked write ---
    void SetEstExtrait(const TCardinalDynArray &ACours, bool AValeur);
    void SetEstExtraitTous(bool AValeur);
    void MemoriserPlaces();
    void MarquerCours(const TCardinalDynArray &ACours);
    void SetCoursMarques(const TypeEnsembleCardinal &ACours);
    uint32_t NouvelIdentifiantCours();
    void ReserverIdentifiantCours(uint32_t AValeur);
    uint32_t DernierIdentifiantCours() const { return FDernierIdentifiantCours; }

private:
    // The father of a child; raises EExceptionArticleInexistant when it is missing.
    const TypeCours &PereExistant(const TypeCours &AFils) const;
    uint32_t PlaceDeCoursArticle(const TypeCours &ARecord) const;
    TCardinalDynArray CoursDeStatutEtParente(TypeStatutCours AStatut,
                                             TypeParenteCours AParente) const;
    TCardinalDynArray CoursSelonExtraction(bool AEstExtrait, bool AAvecFils) const;
    template <class F> void Ecrire(uint32_t ANumero, F &&AChanger);

    // Follows rollbacks; 0 after Vider.
    TCelluleTransactionnelle FDernierIdentifiantCours;
};
