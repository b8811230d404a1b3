#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/cours/LibelleCours.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The captions that courses may carry, some made in advance (general, TD, TP).
#define TAV_METHODES_IServiceLibelleCours(METHODE)                                                 \
    METHODE(void, CreerSurModele, (VAR, TypeLibelleCours, ALibelleCours),                          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelle), (SORTIE, uint32_t, ANumeroCree))              \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroLibelleCours),                        \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroLibelleCours))
TAV_INTERFACE_DECRITE(IServiceLibelleCours, IInterface, "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}",
                      TAV_METHODES_IServiceLibelleCours)

class TServiceLibelleCours : public TServiceDizudo, public IServiceLibelleCours {
    TAV_INTERFACES(TServiceLibelleCours, TServiceDizudo, IServiceLibelleCours)
    TAV_CLASSE(TServiceLibelleCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeLibelleCours &ALibelleCours, uint32_t &ANumeroCree) override;
    // The table's empty row with the text; neither an empty nor a repeated text is refused
    // here (the table's unique key may).
    void Creer(const QString &ALibelle, uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroLibelleCours, const QString &ALibelle) override;
    // Every course carrying the caption loses it on all weeks through the course service,
    // then the caption goes; one transaction. A course that cannot lose it refuses the
    // deletion (TResultatBaseSuppressionElementImpossible) and every course keeps it.
    void Supprimer(uint32_t ANumeroLibelleCours) override;

protected:
    void DefinirProxies() override;
};
