#pragma once

// The operations of the course facade a fake does not simulate: each raises, naming itself,
// so that a test reaching one fails loudly. The fakes of the course facade derive from it and
// override what they simulate.

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"

#include <QString>

class TServiceCoursNonSimule : public IServiceCours {
protected:
    [[noreturn]] static void NonSimule(const char *AOperation) {
        throw EErreurAnormale(QStringLiteral("non simulé : %1").arg(QLatin1String(AOperation)));
    }

public:
    TCardinalDynArray CreerCoursSimples(int32_t, TypeGenrePeriode, const TypeDomaine &, uint32_t,
                                        uint32_t, std::span<const uint32_t>, TypeGenreRessource,
                                        uint32_t, bool, uint32_t,
                                        std::span<const uint32_t>) override {
        NonSimule("CreerCoursSimples");
    }
    TCardinalDynArray CreerCoursSimplesParRessource(int32_t, TypeGenrePeriode, const TypeDomaine &,
                                                    uint32_t, uint32_t, std::span<const uint32_t>,
                                                    TypeGenreRessource, uint32_t, bool, uint32_t,
                                                    std::span<const uint32_t>) override {
        NonSimule("CreerCoursSimplesParRessource");
    }
    TCardinalDynArray CreerCoursSimplesAvecPPs(uint32_t, uint32_t, const TypeDomaine &,
                                               std::span<const uint32_t>, uint32_t) override {
        NonSimule("CreerCoursSimplesAvecPPs");
    }
    uint32_t CreerCoursSimpleUnique(TypeGenrePeriode, const TypeDomaine &, uint32_t, uint32_t,
                                    std::span<const uint32_t>, TypeGenreRessource, uint32_t,
                                    uint32_t) override {
        NonSimule("CreerCoursSimpleUnique");
    }
    TypeRefusMultiple Supprimer(const TypeDateEffet &, std::span<const uint32_t>,
                                const TypeOptionsSuppressionCours &) override {
        NonSimule("Supprimer");
    }
    TypeRefus SupprimerUnique(const TypeDateEffet &, uint32_t,
                              const TypeOptionsSuppressionCours &) override {
        NonSimule("SupprimerUnique");
    }
    TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet &, std::span<const uint32_t>,
                                          const TypeDomaine &) override {
        NonSimule("SupprimerSurDomaine");
    }
    TCardinalDynArray Dupliquer(std::span<const uint32_t>, const TypeDomaine &, bool) override {
        NonSimule("Dupliquer");
    }
    uint32_t DupliquerCoursEnSimple(uint32_t, const TypeDomaine &) override {
        NonSimule("DupliquerCoursEnSimple");
    }
    uint32_t CreerFils(const TypeDateEffet &, uint32_t, TypeGenrePeriode, uint32_t, uint32_t,
                       uint32_t, uint32_t, uint32_t, const TypeDomaine &) override {
        NonSimule("CreerFils");
    }
    uint32_t CreerCoursDePermanenceAvecPlacement(
        const TypeDateEffet &, uint32_t, uint32_t, uint32_t, TypeGenrePeriode, const TypeDomaine &,
        std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>,
        std::span<const uint32_t>, uint32_t, bool, TCardinalDynArray &,
        TypeResultatPlacement &) override {
        NonSimule("CreerCoursDePermanenceAvecPlacement");
    }
    uint32_t DupliquerFils(const TypeDateEffet &, uint32_t, const TypeDomaine &) override {
        NonSimule("DupliquerFils");
    }
    TCardinalDynArray CreerCoursImportCoenseignement(uint32_t, uint32_t, std::span<const uint32_t>,
                                                     std::span<const uint32_t>,
                                                     std::span<const uint32_t>, uint32_t,
                                                     const QString &) override {
        NonSimule("CreerCoursImportCoenseignement");
    }
    TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t, std::span<const uint32_t>,
                                                        std::span<const uint32_t>,
                                                        std::span<const uint32_t>, uint32_t,
                                                        const QString &) override {
        NonSimule("CreerCoursImportNonCoenseignement");
    }
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t>, const TypeDomaine &,
                                      uint32_t) override {
        NonSimule("ModifierLibelle");
    }
    TypeRefusMultiple ModifierSite(const TypeDateEffet &, std::span<const uint32_t>,
                                   const TypeDomaine &, uint32_t) override {
        NonSimule("ModifierSite");
    }
    TypeRefusMultiple ModifierPonderation(std::span<const uint32_t>, const TypeDomaine &, uint32_t,
                                          bool) override {
        NonSimule("ModifierPonderation");
    }
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t>, const TypeDomaine &, uint32_t,
                                         bool) override {
        NonSimule("ModifierAlternance");
    }
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t>, const TypeDomaine &,
                                       uint32_t) override {
        NonSimule("ModifierModalite");
    }
    TypeRefusMultiple ModifierCoEnseignement(const TypeDateEffet &, std::span<const uint32_t>,
                                             const TypeDomaine &, bool) override {
        NonSimule("ModifierCoEnseignement");
    }
    TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet &, std::span<const uint32_t>,
                                              const TypeDomaine &, bool) override {
        NonSimule("ModifierAvecInterClasse");
    }
    TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t>,
                                                  TypeModeRepartition) override {
        NonSimule("ModifierModeRepartitionReel");
    }
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t>, uint32_t) override {
        NonSimule("ModifierCalendrier");
    }
    TypeRefusMultiple ModifierStatutExportationDorvane(std::span<const uint32_t>,
                                                       TypeStatusExportationDorvane) override {
        NonSimule("ModifierStatutExportationDorvane");
    }
    TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t>,
                                                   TypeStatutExportationSTSWEB,
                                                   const TypeDomaine &) override {
        NonSimule("ModifierStatutExportationSTS");
    }
    TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t>,
                                                 TypeImpsMonoBloc) override {
        NonSimule("ModifierImpressionMonoBloc");
    }
    TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t>,
                                                     TypeImpSeancesProfs) override {
        NonSimule("ModifierImpressionSeancesProfs");
    }
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t>, TypeRaisonEchec) override {
        NonSimule("ModifierRaisonEchec");
    }
    TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t>, bool) override {
        NonSimule("ModifierFractionnabilite");
    }
    TypeRefusMultiple ModifierMatiere(const TypeDateEffet &, std::span<const uint32_t>, uint32_t,
                                      TypeModaliteDElection) override {
        NonSimule("ModifierMatiere");
    }
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t>, TypeVerrou) override {
        NonSimule("ModifierVerrou");
    }
    TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t>, const TypeDomaine &,
                                               TypeVerrou) override {
        NonSimule("ModifierVerrouSurDomaine");
    }
    TypeRefusMultiple SetVerrouSouple(std::span<const uint32_t>, bool) override {
        NonSimule("SetVerrouSouple");
    }
    TypeRefusMultiple ModifierEstPermanence(std::span<const uint32_t>, bool) override {
        NonSimule("ModifierEstPermanence");
    }
    TypeRefus ModifierChoixSemaine(uint32_t, TypeChoixSemaine, const TypeDomaine &) override {
        NonSimule("ModifierChoixSemaine");
    }
    TypeRefus AncrerSeancesPere(uint32_t, bool) override { NonSimule("AncrerSeancesPere"); }
    TypeRefus ModifierPonderationUnique(uint32_t, const TypeDomaine &, uint32_t) override {
        NonSimule("ModifierPonderationUnique");
    }
    TypeRefus ModifierAlternanceUnique(uint32_t, const TypeDomaine &, uint32_t) override {
        NonSimule("ModifierAlternanceUnique");
    }
    TypeRefus ModifierCoEnseignementUnique(const TypeDateEffet &, uint32_t, const TypeDomaine &,
                                           bool) override {
        NonSimule("ModifierCoEnseignementUnique");
    }
    TypeRefus ModifierModeRepartitionReelUnique(uint32_t, TypeModeRepartition) override {
        NonSimule("ModifierModeRepartitionReelUnique");
    }
    TypeRefus ModifierMatiereUnique(const TypeDateEffet &, uint32_t, uint32_t,
                                    TypeModaliteDElection) override {
        NonSimule("ModifierMatiereUnique");
    }
    TypeRefus ModifierVerrouUnique(uint32_t, TypeVerrou) override {
        NonSimule("ModifierVerrouUnique");
    }
    TypeRefus ModifierVerrouSurDomaineUnique(uint32_t, const TypeDomaine &, TypeVerrou) override {
        NonSimule("ModifierVerrouSurDomaineUnique");
    }
    TypeRefus SetVerrouSoupleUnique(uint32_t, bool) override { NonSimule("SetVerrouSoupleUnique"); }
    TypeRefus ModifierEstPermanenceUnique(uint32_t, bool) override {
        NonSimule("ModifierEstPermanenceUnique");
    }
    TypeRefus ModifierRaisonEchecUnique(uint32_t, TypeRaisonEchec) override {
        NonSimule("ModifierRaisonEchecUnique");
    }
    TypeRefus ModifierFractionnabiliteUnique(uint32_t, bool) override {
        NonSimule("ModifierFractionnabiliteUnique");
    }
    void MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaine &,
                                                    const TypeDomaine &, const TypeDomaine &,
                                                    const TypeDomaine &, bool,
                                                    TypeContexteModificationPeriode) override {
        NonSimule("MajDomainesTousCoursSurModificationPeriode");
    }
    void AppliquerAlternancesAutomatiques(const TypeDomaine &, uint32_t, bool) override {
        NonSimule("AppliquerAlternancesAutomatiques");
    }
    TypeRefusMultiple RemplacerCalendrier(uint32_t, uint32_t) override {
        NonSimule("RemplacerCalendrier");
    }
    TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t>, TCardinalDynArray &) override {
        NonSimule("CoursFilsEnSimples");
    }
    TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet &, std::span<const uint32_t>, bool,
                                          const TypeDomaine &) override {
        NonSimule("CoursPeresEnSimples");
    }
    TypeRefus CoursPeresEnSimplesUnique(const TypeDateEffet &, uint32_t, bool,
                                        const TypeDomaine &) override {
        NonSimule("CoursPeresEnSimplesUnique");
    }
    TCardinalDynArray DupliquerPermuter(uint32_t, const TypeDomaine &) override {
        NonSimule("DupliquerPermuter");
    }
    bool FractionnementUtile(std::span<const uint32_t>, const TypeDomaine &) override {
        NonSimule("FractionnementUtile");
    }
    TypeRefus Fractionner(uint32_t, const TypeDomaine &, TypeModeAuto, uint32_t &) override {
        NonSimule("Fractionner");
    }
    TCardinalDynArray FractionnerPlusieursCours(std::span<const uint32_t>, const TypeDomaine &,
                                                bool) override {
        NonSimule("FractionnerPlusieursCours");
    }
    void BloquerCompactage() override { NonSimule("BloquerCompactage"); }
    void DebloquerCompactagePourCours(std::span<const uint32_t>) override {
        NonSimule("DebloquerCompactagePourCours");
    }
    void DebloquerCompactage() override { NonSimule("DebloquerCompactage"); }
    void CompacterCours(std::span<const uint32_t>) override { NonSimule("CompacterCours"); }
    void CompacterTousLesCours(bool) override { NonSimule("CompacterTousLesCours"); }
    void DesactiverRecompactageCoursNumero(uint32_t) override {
        NonSimule("DesactiverRecompactageCoursNumero");
    }
    bool ForcerCompactageCours(uint32_t, uint32_t) override { NonSimule("ForcerCompactageCours"); }
    bool CompacterFils(uint32_t) override { NonSimule("CompacterFils"); }
    TypeResultatPlacement PlacerSurPlace(const TypeDateEffet &, uint32_t, const TypePlaceEtDuree &,
                                         const TypeOptionsPlacementCours &) override {
        NonSimule("PlacerSurPlace");
    }
    TypeResultatPlacement PoserFils(const TypeDateEffet &, uint32_t, uint32_t, TypeGenrePeriode,
                                    uint32_t, const TypeDomaine &,
                                    const TypeOptionsPlacementCours &) override {
        NonSimule("PoserFils");
    }
    TypeResultatPlacement ModifierChoixSemaineEtReplacer(const TypeDateEffet &, uint32_t,
                                                         TypeGenrePeriode, TypeChoixSemaine,
                                                         const TypeDomaine &) override {
        NonSimule("ModifierChoixSemaineEtReplacer");
    }
    TypeRefusMultiple MiseEnAttente(const TypeDateEffet &, std::span<const uint32_t>,
                                    const TypeDomaine &, const TypeOptionsDeposeCours &,
                                    uint32_t) override {
        NonSimule("MiseEnAttente");
    }
    TypeRefus MiseEnAttenteUnique(const TypeDateEffet &, uint32_t, const TypeDomaine &,
                                  const TypeOptionsDeposeCours &, uint32_t) override {
        NonSimule("MiseEnAttenteUnique");
    }
    TypeRefusMultiple MiseEnAttenteRepartie(const TypeDateEffet &, std::span<const uint32_t>,
                                            const TypeDomaine &, const TypeOptionsDeposeCours &,
                                            const TypeRecNumerosRessourcesParGenre &) override {
        NonSimule("MiseEnAttenteRepartie");
    }
    TypeRefusMultiple ModifierPlaceMiseEnAttente(std::span<const uint32_t>, uint32_t) override {
        NonSimule("ModifierPlaceMiseEnAttente");
    }
    TypeRefusMultiple
    ModifierPlaceMiseEnAttenteRepartie(std::span<const uint32_t>, const TypeDomaine &,
                                       const TypeRecNumerosRessourcesParGenre &) override {
        NonSimule("ModifierPlaceMiseEnAttenteRepartie");
    }
    TypeRefusMultiple ModifierDomaine(const TypeDateEffet &, std::span<const uint32_t>,
                                      const TypeDomaine &, const TypeDomaine &, uint32_t,
                                      TypeModeModifDomaine) override {
        NonSimule("ModifierDomaine");
    }
    TypeRefus ModifierDomaineUnique(const TypeDateEffet &, uint32_t, const TypeDomaine &, uint32_t,
                                    TypeModeModifDomaine) override {
        NonSimule("ModifierDomaineUnique");
    }
    void MettreAJourViolations(std::span<const uint32_t>, const TypeDomaine &, uint32_t,
                               TypeModeAuto) override {
        NonSimule("MettreAJourViolations");
    }
    void NotifierDebutOperation(TypeOperationCours, const TypeIndividuAuteur &, bool &) override {
        NonSimule("NotifierDebutOperation");
    }
    void NotifierFinOperation(TypeOperationCours, bool) override {
        NonSimule("NotifierFinOperation");
    }
    void DebuterResolution() override { NonSimule("DebuterResolution"); }
    void TerminerResolution() override { NonSimule("TerminerResolution"); }
    void MarquerCours(uint32_t, bool) override { NonSimule("MarquerCours"); }
    TypeRefusMultiple ModifierRessources(const TypeDateEffet &, std::span<const uint32_t>,
                                         TypeGenreRessource, std::span<const uint32_t>,
                                         std::span<const uint32_t>, const TypeDomaine &,
                                         const TypeOptionsModifRessource &, TCardinalDynArray &,
                                         TCardinalDynArray &) override {
        NonSimule("ModifierRessources");
    }
    TypeRefus ModifierRessourceUnique(const TypeDateEffet &, uint32_t, TypeGenreRessource, uint32_t,
                                      uint32_t, const TypeDomaine &,
                                      const TypeOptionsModifRessource &, uint32_t &,
                                      uint32_t &) override {
        NonSimule("ModifierRessourceUnique");
    }
    TypeRefusMultiple ModifierRessourcesSansSuivi(const TypeDateEffet &, std::span<const uint32_t>,
                                                  TypeGenreRessource, std::span<const uint32_t>,
                                                  std::span<const uint32_t>, const TypeDomaine &,
                                                  const TypeOptionsModifRessource &) override {
        NonSimule("ModifierRessourcesSansSuivi");
    }
    TypeRefus ModifierRessourceUniqueSansSuivi(const TypeDateEffet &, uint32_t, TypeGenreRessource,
                                               uint32_t, uint32_t, const TypeDomaine &,
                                               const TypeOptionsModifRessource &) override {
        NonSimule("ModifierRessourceUniqueSansSuivi");
    }
    TypeResultatPlacement ModifierRessource(const TypeDateEffet &, uint32_t, TypeGenreRessource,
                                            uint32_t, uint32_t, uint32_t, TypeGenrePeriode,
                                            uint32_t, const TypeDomaine &,
                                            const TypeOptionsModifRessource &,
                                            const TypeOptionsPlacementCours &) override {
        NonSimule("ModifierRessource");
    }
    void AppliquerSubstitutionRessources(const TypeDateEffet &, const TSubstitutionRessources &,
                                         bool) override {
        NonSimule("AppliquerSubstitutionRessources");
    }
    bool PermuterSallesAvecGenantsSimples(const TypeDateEffet &, uint32_t, uint32_t, uint32_t,
                                          const TypeDomaine &,
                                          const TypeOptionsModifRessource &) override {
        NonSimule("PermuterSallesAvecGenantsSimples");
    }
    TypeRefusMultiple SupprimerRessourcesMultiCours(const TypeDateEffet &,
                                                    std::span<const uint32_t>, TypeGenreRessource,
                                                    std::span<const uint32_t>,
                                                    const TypeDomaine &) override {
        NonSimule("SupprimerRessourcesMultiCours");
    }
    TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet &, uint32_t, const TypeDomaine &,
                                               const TypeOptionsModifRessource &) override {
        NonSimule("SetDomaineRelationCoursRessource");
    }
    void ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) override {
        NonSimule("ModifierMatiereProfDansCours");
    }
    void ModifierCycleDansDomaineAppel(uint32_t, int32_t, bool) override {
        NonSimule("ModifierCycleDansDomaineAppel");
    }
    void AjouterAppel(uint32_t, const TypeDomaine &, const TypeDomaine &) override {
        NonSimule("AjouterAppel");
    }
    TypeRefus DifferencierGaevDesCours(const TypeDateEffet &, std::span<const uint32_t>, uint32_t,
                                       const QString &, bool) override {
        NonSimule("DifferencierGaevDesCours");
    }
    TypeRefus DifferencierGaev(const TypeDateEffet &, uint32_t, uint32_t, uint32_t &,
                               const QString &, bool) override {
        NonSimule("DifferencierGaev");
    }
    TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet &,
                                             std::span<const uint32_t>) override {
        NonSimule("AjouterProfsPrincipaux");
    }
    void RetablirGroupesDeSalles(const TypeDateEffet &, std::span<const uint32_t>,
                                 std::span<const uint32_t>, const TypeDomaine &) override {
        NonSimule("RetablirGroupesDeSalles");
    }
    void SetRSallesReaffectables(std::span<const uint32_t>, TypeReaffectabiliteSalle) override {
        NonSimule("SetRSallesReaffectables");
    }
    uint32_t SynchroniserEnCoursComplexe(const TypeDateEffet &, std::span<const uint32_t>, uint32_t,
                                         std::span<const uint32_t>, std::span<const uint32_t>,
                                         const TypePlaceEtDuree &) override {
        NonSimule("SynchroniserEnCoursComplexe");
    }
    void IsolerSeance(const TypeDateEffet &, uint32_t) override { NonSimule("IsolerSeance"); }
    uint32_t IntegrerCommeSeance(const TypeDateEffet &, uint32_t,
                                 std::span<const uint32_t>) override {
        NonSimule("IntegrerCommeSeance");
    }
    TypeDomaine DomaineAnnulationSurPlace(uint32_t, const TypePlaceEtDuree &,
                                          TypeCausesAnnulationCours) override {
        NonSimule("DomaineAnnulationSurPlace");
    }
};
