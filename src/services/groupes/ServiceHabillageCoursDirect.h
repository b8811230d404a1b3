#pragma once

#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/socle/ServiceDizudo.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include <QString>

#include <cstdint>
#include <span>

// No free generated name after the bounded number of attempts.
TAV_EXCEPTION_SERIALISABLE(ENommageGroupe, EExceptionSerialisable)

// The group a course's classes and class parts form: found, created, renamed or attached,
// under a given or a generated name; the course then holds it on the weeks where all of them
// are present. Refusals are answers, not exceptions.
class TServiceHabillageCoursDirect : public TServiceDizudo, public IServiceHabillageCoursDirect {
    TAV_INTERFACES(TServiceHabillageCoursDirect, TServiceDizudo, IServiceHabillageCoursDirect)
    TAV_CLASSE(TServiceHabillageCoursDirect, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // APourTest answers what would happen and changes nothing.
    TypeCodeRefusNommageGroupeCours NommerGroupe(uint32_t ANumeroCours, bool AGenerationAutomatique,
                                                 const QString &ANom, const TypeDomaine &ADomaine,
                                                 bool APourTav, bool APourTest,
                                                 std::span<const uint32_t> AGroupesTraites,
                                                 uint32_t &ANumeroGroupe) override;
    // A father stands for its children; the courses are classified first, then named in one
    // transaction, the renamings before the creations.
    TypeRefusNommageGroupeCours NommerGroupes(std::span<const uint32_t> AListeCours,
                                              bool AGenerationAutomatique, const QString &ANom,
                                              const TypeDomaine &ADomaine, bool APourTav,
                                              bool APourTest,
                                              TCardinalDynArray &ANumerosGroupe) override;

    // A name free among both names of every group, built from the classes and parts; gives
    // up with ENommageGroupe after 1000 attempts.
    static QString GenererNomGroupe(const TBaseViVur &ABase, std::span<const uint32_t> AClasses,
                                    std::span<const uint32_t> AParties);

protected:
    void DefinirProxies() override;
};
