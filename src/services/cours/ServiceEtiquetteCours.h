#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/cours/EtiquetteCours.h"
#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The course labels: short tags with a reason, a code and a wording per kind of resource,
// put on courses for given cycles. The only writer of the label rows.
#define TAV_METHODES_IServiceEtiquetteCours(METHODE)                                               \
    METHODE(void, CreerSurModele, (VAR, TypeEtiquetteCours, AEtiquetteCours),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ARaison), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroEtiquetteCours),                    \
            (VAR, TypeEtiquetteCours, AEtiquetteCours))                                            \
    METHODE(void, ModifierRaison, (ENTREE, uint32_t, ANumeroEtiquetteCours),                       \
            (CONST, QString, ARaison))                                                             \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroEtiquetteCours),                      \
            (CONST, TypeGenreRessource, AGenreRessource), (CONST, QString, ALibelle))              \
    METHODE(void, ModifierCode, (ENTREE, uint32_t, ANumeroEtiquetteCours),                         \
            (CONST, QString, ACode))                                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEtiquetteCours))
TAV_INTERFACE_DECRITE(IServiceEtiquetteCours, IInterface, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}",
                      TAV_METHODES_IServiceEtiquetteCours)

// A change of a label used on a course tells the timetable's listeners.
class TServiceEtiquetteCours : public TServiceDizudo, public IServiceEtiquetteCours {
    TAV_INTERFACES(TServiceEtiquetteCours, TServiceDizudo, IServiceEtiquetteCours)
    TAV_CLASSE(TServiceEtiquetteCours, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeEtiquetteCours &AEtiquetteCours, uint32_t &ANumeroCree) override;
    // A blank user label with the reason.
    void Creer(const QString &ARaison, uint32_t &ANumeroCree) override;
    // The stored Ident is kept, and handed back in the record.
    void ModifierSurModele(uint32_t ANumeroEtiquetteCours,
                           TypeEtiquetteCours &AEtiquetteCours) override;
    void ModifierRaison(uint32_t ANumeroEtiquetteCours, const QString &ARaison) override;
    void ModifierLibelle(uint32_t ANumeroEtiquetteCours, const TypeGenreRessource &AGenreRessource,
                         const QString &ALibelle) override;
    void ModifierCode(uint32_t ANumeroEtiquetteCours, const QString &ACode) override;
    // The absence reasons lose the label (each on its own), its uses on courses go (all or
    // none), then the label; one transaction.
    void Supprimer(uint32_t ANumeroEtiquetteCours) override;

protected:
    void DefinirProxies() override;

private:
    void NotifierSiUtilisee(uint32_t ANumeroEtiquetteCours);
};
