#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/PrioriteCoursGenant.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How each course in the way of a council session is treated: it gives way (no row), it
// need not, or it is cancelled for the session. The only writer of its table.
#define TAV_METHODES_IServiceCoursGenantSession(METHODE)                                           \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSession), (ENTREE, uint32_t, ANumeroCours),     \
            (ENTREE, TypePrioriteCoursGenant, APriorite), (SORTIE, uint32_t, ANumeroCree))         \
    METHODE(TPtr<IResultat>, AffecterPrioriteCoursDeSession, (ENTREE, uint32_t, ANumeroCours),     \
            (ENTREE, uint32_t, ANumeroSession), (ENTREE, TypePrioriteCoursGenant, APriorite))      \
    METHODE(TPtr<IResultat>, AffecterPrioriteTableauCoursDeSession,                                \
            (OUVERT, uint32_t, ATableauCours), (ENTREE, uint32_t, ANumeroSession),                 \
            (ENTREE, TypePrioriteCoursGenant, APriorite),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoursGenantSession))                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCoursGenantsSession),    \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoursGenantSession, IInterface,
                      "{D06A3B51-8E27-4F94-B6C8-29E5F1A7C034}",
                      TAV_METHODES_IServiceCoursGenantSession)

class TServiceCoursGenantSession : public TServiceDizudo, public IServiceCoursGenantSession {
    TAV_INTERFACES(TServiceCoursGenantSession, TServiceDizudo, IServiceCoursGenantSession)
    TAV_CLASSE(TServiceCoursGenantSession, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Any priority, no check beyond the table's references.
    void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, TypePrioriteCoursGenant APriorite,
               uint32_t &ANumeroCree) override;
    // A row is made only for a priority other than pcgObligatoire, and only for a placed
    // teaching course that is not a father. Back to pcgObligatoire, the row goes unless the
    // course meets the session. Answers nil.
    TPtr<IResultat> AffecterPrioriteCoursDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                   TypePrioriteCoursGenant APriorite) override;
    TPtr<IResultat> AffecterPrioriteTableauCoursDeSession(
        std::span<const uint32_t> ATableauCours, uint32_t ANumeroSession,
        TypePrioriteCoursGenant APriorite, TypeOptionOperationTableau AOption) override;
    // The council label of the row's course goes for the session's weeks.
    void Supprimer(uint32_t ANumeroCoursGenantSession) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCoursGenantsSession,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void ChangerPriorite(uint32_t ARow, TypePrioriteCoursGenant APriorite);
    void EnleverEtiquetteConseil(uint32_t ACours, uint32_t ASession);
    bool RencontreLaSession(uint32_t ACours, uint32_t ASession);
};
