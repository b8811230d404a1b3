/*
 * Declares the contract for saved week selections and the class that fulfils it. The method list
 * macro describes names, directions and types once, and the interface macro turns it into the
 * abstract interface that the class overrides. The described names also serve at run time, when
 * DefinirProxies attaches tables to parameters, so the list, the overrides and the proxy setup
 * have to change together.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/horaires/PreselectionSemaine.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The named sets of weeks the user saves once and picks again wherever weeks are chosen. No
// transaction of its own; only the preselection table is touched.
#define TAV_METHODES_IServicePreselectionSemaine(METHODE)                                          \
    METHODE(void, Creer, (CONST, QString, ALibelle), (CONST, TypeDomaine, ADomaine),               \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroPreselectionSemaine),                 \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierDomaine, (ENTREE, uint32_t, ANumeroPreselectionSemaine),                 \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPreselectionSemaine))                       \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauArticles),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
// Each direction word in the list fixes the C++ form of a parameter: CONST gives a const
// reference, SORTIE a plain reference, OUVERT a span of const elements and ENTREE a value. An
// override with another form would not compile.
TAV_INTERFACE_DECRITE(IServicePreselectionSemaine, IInterface,
                      "{D92E45F2-AB9C-4109-884C-0B9ABF94B619}",
                      TAV_METHODES_IServicePreselectionSemaine)

class TServicePreselectionSemaine : public TServiceDizudo, public IServicePreselectionSemaine {
    TAV_INTERFACES(TServicePreselectionSemaine, TServiceDizudo, IServicePreselectionSemaine)
    TAV_CLASSE(TServicePreselectionSemaine, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Neither an empty label nor an empty domain is refused here.
    void Creer(const QString &ALibelle, const TypeDomaine &ADomaine,
               uint32_t &ANumeroCree) override;
    // Leaves the domain untouched; the row must pass the modifiable check first.
    void ModifierLibelle(uint32_t ANumeroPreselectionSemaine, const QString &ALibelle) override;
    // Replaces the whole domain and leaves the label untouched, after the same check.
    void ModifierDomaine(uint32_t ANumeroPreselectionSemaine, const TypeDomaine &ADomaine) override;
    // Refused if the row does not pass the deletable check.
    void Supprimer(uint32_t ANumeroPreselectionSemaine) override;
    // No transaction; one success counted per deleted row.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
