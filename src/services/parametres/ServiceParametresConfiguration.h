#pragma once

#include "services/socle/RefusServices.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/parametres/ParametresConfiguration.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// A minimum effective date outside the school year: "Date d'effet minimum hors année
// scolaire".
TAV_EXCEPTION_SERIALISABLE(EErreurDateEffetMinHorsAnneeScolaire, EExceptionSerialisable)

// What the minimum effective date's subscribers are told after it changed, through the
// program's event hub.
#define TAV_METHODES_INotifieurCSDateDEffet(METHODE) METHODE(void, ApresModificationDateDEffet)
TAV_INTERFACE_DECRITE(INotifieurCSDateDEffet, IInterface, "{3D8A6F21-7C4E-4B95-A1D0-5E92B7C3F846}",
                      TAV_METHODES_INotifieurCSDateDEffet)

// Registers the refusals of the parameter services, so that a caller rebuilds them.
void DeclarerRefusParametres();

// The configuration block's service: the general switches of the base, cycle locking, the
// minimum effective date and the report-book models. Locking only adds cycles; the minimum
// effective date is a day of the school year or one of the special values -1, -2, -3.
// It publishes the operation the calculation calls (IServiceParametresConfiguration); its
// other operations are reached on the class.
class TServiceParametresConfiguration : public TServiceDizudo,
                                        public IServiceParametresConfiguration {
    TAV_INTERFACES(TServiceParametresConfiguration, TServiceDizudo, IServiceParametresConfiguration)
    TAV_CLASSE(TServiceParametresConfiguration, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierAfficherSequences(bool AValeur);
    void ModifierDisciplineProfesseurAffichee(bool AValeur);
    void ModifierCommentaireBase(const QString &AValeur);
    void ModifierFichierRacineHTML(const QString &AValeur);
    void ModifierNomFichierDOS(bool AValeur);
    void ModifierCompresserFichierDeNotes(bool AValeur);
    void ModifierTailleMaxDocJointEtablissement(int32_t AValeur);
    void ModifierNumeroCourrier(uint32_t AValeur);
    void ModifierGestionEntrepriseActive(bool AValeur);
    void ModifierGestionIntendance(bool AValeur);
    void ModifierGestionAppelsNonFaits(bool AValeur);
    void ModifierVerrouillerCDTVises(bool AValeur);
    void ModifierVerrouillerCDTNonRempliVises(bool AValeur);
    void ModifierSemainesCalendaires(bool AValeur);
    void ModifierGestionB2I(bool AValeur);
    void ModifierModeCalculECTS(TypeModeCalculECTS AValeur);
    void ModifierCourrierToutArchiver(bool AValeur);
    void ModifierGestionGAEVDansDorvane(bool AValeur) override;
    void ModifierGestionAffectationRessourcesDansTav(bool AValeur);
    void ModifierOptionsMaquetteLivretScolaireStandard(
        const TypeOptionsMaquetteLivretScolaireStandard &AValeur);
    void ModifierActivationMessagerie(bool AValeur);
    void ModifierDelaiPurge(int32_t AValeur);
    void ModifierGestionRovirozActive(bool AValeur);
    void ModifierUniteCalculDureeStage(uint32_t AValeur);
    void ModifierUtilisationVelmar(bool AValeur);
    void ModifierGestionParcoursExcellence(bool AValeur);
    void ModifierNePasPoserSubstitutSurCoursNormal(bool AValeur);
    void ModifierDeplacerSubstitutsVerrouilles(bool AValeur);
    void ModifierDomaineVerrouillageCycles(const TypeDomaine &AValeur) override;
    void ModifierActivationParGenreRepas(bool AValeur, TypeGenreRepasEleve AGenreRepasEleve);
    void ModifierGestionMenu(bool AValeur, TypeGenreRepasEleve AGenreRepasEleve);
    void
    ModifierHeureLimiteDePriseEnChargeAbsenceRepasDeGenre(double AValeur,
                                                          TypeGenreRepasEleve AGenreRepasEleve);

    void ModifierClotureAutomatiqueCycles(bool AClotureAutomatique);
    // Adds to the locked cycles those to close automatically: none when automatic closing
    // is off or the year has not begun, every cycle once it is over, else the cycles before
    // the current one.
    void MAJCyclesCloturesSiClotureAutomatique() override;
    void IncrementerNumeroCourrier();
    void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                            bool AAvecMoyenneMatiere,
                                            bool AAppreciationParSousService, bool AProfResponsable,
                                            bool AAfficherProfServiceSansSousServices,
                                            bool AAfficherProfServiceMonoEnseignant,
                                            bool AToutProfSurLigneResponsable,
                                            bool AProfSousMatiere, bool AMatiereSousService,
                                            bool AMatiereProfSurMemeLigne);
    void ModifierGestionECTS(bool AGestionECTS);
    void ModifierDateEffetMinimum(double ADate, bool ADateFixe) override;
    void ModifierOptionsMaquetteLivretScolaireOfficiel(
        const TypeOptionsMaquetteLivretScolaireOfficiel &AOptions);

    // The cycles to close automatically on ADate.
    TypeDomaine CyclesAClore(double ADate) const;

protected:
    void DefinirProxies() override;

private:
    TParametresConfiguration &Bloc() const;
};
