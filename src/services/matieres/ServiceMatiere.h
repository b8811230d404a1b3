#pragma once

// The subjects: the operations that the making of a base from an InfoBase document needs.
// The other operations of the interface, the default meta-subject and the deletion come with
// the whole subject service, in their slot places around these.

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceMatiereVerifiee.h"

#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// Creer takes the table's default row (its group size among its defaults) with the label,
// code, meta-subject and colour, label and code trimmed; the table refuses a pair (label,
// code) already taken. This stand-in makes no sub-subjects nor initial constraints: asked
// for them, it refuses rather than skip them silently.
#define TAV_METHODES_IServiceMatiere(METHODE)                                                      \
    METHODE(void, Creer, (CONST, QString, ALibelle), (CONST, QString, ACode),                      \
            (ENTREE, uint32_t, ANumeroMetaMatiere), (ENTREE, TColor, ACouleur),                    \
            (ENTREE, bool, AAvecSousMatieresParDefaut), (ENTREE, bool, AAvecInitContraintes),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    /* Code and label in one write, as given: only the table judges the pair. */                   \
    METHODE(void, ModifierCodeEtLibelle, (ENTREE, uint32_t, ANumeroMatiere),                       \
            (CONST, QString, ACode), (CONST, QString, ALibelle))                                   \
    METHODE(void, ModifierCouleur, (ENTREE, uint32_t, ANumeroMatiere),                             \
            (ENTREE, TColor, ACouleurMatiere))                                                     \
    METHODE(void, ModifierDiscipline, (ENTREE, uint32_t, ANumeroMatiere),                          \
            (ENTREE, uint32_t, ANumeroDiscipline))
TAV_INTERFACE_DECRITE(IServiceMatiere, IInterface, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}",
                      TAV_METHODES_IServiceMatiere)

// It also answers the subject checks' IServiceMatiereVerifiee with the same change of code
// and label.
class TServiceMatiere : public TServiceDizudo,
                        public IServiceMatiere,
                        public IServiceMatiereVerifiee {
    TAV_INTERFACES(TServiceMatiere, TServiceDizudo, IServiceMatiere, IServiceMatiereVerifiee)
    TAV_CLASSE(TServiceMatiere, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(const QString &ALibelle, const QString &ACode, uint32_t ANumeroMetaMatiere,
               TColor ACouleur, bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
               uint32_t &ANumeroCree) override;
    void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const QString &ACode,
                               const QString &ALibelle) override;
    void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) override;
    void ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) override;

protected:
    void DefinirProxies() override;
};
