#pragma once

#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/socle/ServiceDizudo.h"

// The meeting sessions. The setters write the one field even when unchanged and check no
// value; moving and unplacing meetings around a change of start or length is the caller's,
// through the meeting service. Deletion takes what hangs on the session with it, in one
// transaction.
class TServiceSessionRencontre : public TServiceDizudo, public IServiceSessionRencontre {
    TAV_INTERFACES(TServiceSessionRencontre, TServiceDizudo, IServiceSessionRencontre)
    TAV_CLASSE(TServiceSessionRencontre, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeSessionRencontre &ASessionRencontre, uint32_t &ANumeroCree) override;
    // Wishes and planning unpublished; both publications open a month before the day, brought
    // into the school year, and the wishes close on the day.
    void Creer(const QString &ALibelle, const TDateTime &AJour, uint32_t ADebutSession,
               uint32_t ADuree, uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier,
               bool AAvecCoursExceptionnels, bool AAvecCoursGAEV, bool ASansProfesseurAbsent,
               bool AIntegrerElevesRattaches, bool ADoublerDureeRencontreParDefaut,
               bool ADoublerDureeRencontrePPx,
               TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
               TypeGenreChoixClasseRencontre AChoixClasseRencontre,
               TypeVoeuRencontre AVoeuDefautProfesseurs, TypeVoeuRencontre AVoeuDefautResponsables,
               uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSessionRencontre, const QString &ALibelle) override;
    void ModifierJour(uint32_t ANumeroSessionRencontre, const TDateTime &AJour) override;
    void ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) override;
    void ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
    // The period is tested (0 refused) before the session is read.
    void ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                   uint32_t ANumeroPeriodeCalendrier) override;
    // No transaction of its own: under OOT_AnnulerSiErreur the sessions changed before the
    // failure stay changed unless the caller rolls back.
    TPtr<IResultat>
    ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                     uint32_t ANumeroPeriodeCalendrier,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
    void
    ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                            uint32_t ADureeInterRencontresProfesseurs) override;
    void
    ModifierDureeInterRencontresResponsables(uint32_t ANumeroSessionRencontre,
                                             uint32_t ADureeInterRencontresResponsables) override;
    void ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                                bool ADoublerDureeRencontreParDefaut) override;
    void ModifierDoublerDureeRencontrePPx(uint32_t ANumeroSessionRencontre,
                                          bool ADoublerDureeRencontrePPx) override;
    void ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre,
                                        bool AAvecCoursExceptionnels) override;
    void ModifierAvecCoursGAEV(uint32_t ANumeroSessionRencontre, bool AAvecCoursGAEV) override;
    void ModifierSansProfesseurAbsent(uint32_t ANumeroSessionRencontre,
                                      bool ASansProfesseurAbsent) override;
    void ModifierIntegrerElevesRattaches(uint32_t ANumeroSessionRencontre,
                                         bool AIntegrerElevesRattaches) override;
    void
    ModifierChoixMatiereRencontre(uint32_t ANumeroSessionRencontre,
                                  TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) override;
    void ModifierChoixClasseRencontre(uint32_t ANumeroSessionRencontre,
                                      TypeGenreChoixClasseRencontre AChoixClasseRencontre) override;
    void ModifierVoeuDefautProfesseurs(uint32_t ANumeroSessionRencontre,
                                       TypeVoeuRencontre AVoeuDefautProfesseurs) override;
    void ModifierVoeuDefautResponsables(uint32_t ANumeroSessionRencontre,
                                        TypeVoeuRencontre AVoeuDefautResponsables) override;
    void ModifierPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                       bool APublicationDesiderata) override;
    void ModifierPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                     bool APublicationPlanning) override;
    void ModifierDebutPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                            const TDateTime &ADebutPublicationDesiderata) override;
    void ModifierFinPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                          const TDateTime &AFinPublicationDesiderata) override;
    void ModifierDebutPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                          const TDateTime &ADebutPublicationPlanning) override;
    // Its availabilities (its own and those naming it), meetings, classes and teachers'
    // rooms, each through its service, then the row; a failure anywhere undoes it all.
    void Supprimer(uint32_t ANumeroSessionRencontre) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSessionsRencontre,
                                     TypeOptionOperationTableau AOption) override;

    // The first day of the wishes' and planning's publication for a session on AJour.
    static TDateTime DebutPublication(TDateTime AJour, TDateTime APremiereDate,
                                      TDateTime ADerniereDate);

protected:
    void DefinirProxies() override;

private:
    template <class F> void Modifier(uint32_t ANumeroSessionRencontre, F AChanger);
};
