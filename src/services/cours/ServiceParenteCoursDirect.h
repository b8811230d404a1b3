#pragma once

#include "services/contrats/ServiceParenteCoursDirect.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/cours/PlaceEtDuree.h"

#include "core/serialisation/InfoType.h"

#include <QHash>

#include <cstdint>
#include <span>

// Why simple courses cannot become the lessons of one complex course. The refusal carries the
// value, and its message is the value's name.
enum class TypeRefusAlignementCours : uint8_t {
    cAlignementJoursIncompatibles,
    cAlignementEtatsIncompatibles,
    cAlignementFrequencesIncompatibles,
    cAlignementCalendriersIncompatibles,
    cAlignementProfesseurManquant,
    cAlignementSuperposition,
    cAlignementCoursFilsUnique,
    cAlignementEnveloppeTropPetite,
    cAlignementErreurInattendue
};
TAV_INFO_TYPE_ENUMERATION(TypeRefusAlignementCours, u"cAlignementJoursIncompatibles",
                          u"cAlignementEtatsIncompatibles", u"cAlignementFrequencesIncompatibles",
                          u"cAlignementCalendriersIncompatibles", u"cAlignementProfesseurManquant",
                          u"cAlignementSuperposition", u"cAlignementCoursFilsUnique",
                          u"cAlignementEnveloppeTropPetite", u"cAlignementErreurInattendue")

ERefusAlignementCours RefusAlignement(TypeRefusAlignementCours ARefus);
// cAlignementErreurInattendue for a refusal that carries no known value.
TypeRefusAlignementCours ValeurRefusAlignement(const ERefusAlignementCours &AErreur);

// The structure of complex courses: a father (the common span, week kind and weeks) and its
// lessons, whose places are relative to it. Every change goes through the other course
// services (creation, resources, compaction), so that their checks and bookkeeping apply;
// each operation is one transaction, rolled back whole on a refusal. In process only.
class TServiceParenteCoursDirect : public TServiceAccesCoursDirect,
                                   public IServiceParenteCoursDirect {
    TAV_INTERFACES(TServiceParenteCoursDirect, TServiceAccesCoursDirect, IServiceParenteCoursDirect)
    TAV_CLASSE(TServiceParenteCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    uint32_t DupliquerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursFils,
                           const TypeDomaine &ADomaine) override;
    TypeRefus AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) override;
    TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet &ADateEffet,
                                          std::span<const uint32_t> AListeCoursPeres,
                                          bool AAutoriserDepose,
                                          const TypeDomaine &ADomaine) override;
    uint32_t SynchroniserEnCoursComplexe(const TypeDateEffet &ADateEffet,
                                         std::span<const uint32_t> AFutursFils,
                                         uint32_t ANumeroMatiereGenerique,
                                         std::span<const uint32_t> AClassesDontPartiesDansPere,
                                         std::span<const uint32_t> AGroupesDansPere,
                                         const TypePlaceEtDuree &APlacementImpose) override;
    void IsolerSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroSeance) override;
    uint32_t IntegrerCommeSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                                 std::span<const uint32_t> ANumerosCoursSimples) override;
    bool CompacterFils(uint32_t ANumeroFils) override;

protected:
    void DefinirProxies() override;

private:
    using TPlacesAnciennesSeances = QHash<uint32_t, TypePlaceEtDuree>;
    class TOperation;
    class TCompactageVerrouille;
    // The alignment itself; APlacesSeances (nil for a plain alignment) holds the former
    // lessons' places of an unplaced father and selects the envelope check of an
    // integration.
    uint32_t Synchroniser(const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
                          uint32_t ANumeroMatiereGenerique,
                          std::span<const uint32_t> AClassesDontPartiesDansPere,
                          std::span<const uint32_t> AGroupesDansPere,
                          const TypePlaceEtDuree &APlacementImpose,
                          const TPlacesAnciennesSeances *APlacesSeances);
    // EReferenceInvalide when a father's father is itself a child, or names a course that
    // is no father: the structure would loop or hang from nothing.
    TypeCours LirePereDe(const TypeCours &AFils) const;
    // One father made simple in a transaction of its own; the refusal codes, empty when done.
    TypeRefus PereEnSimple(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                           bool AAutoriserDepose, const TypeDomaine &ADomaine);
    // A room of several occurrences held by more of the father's relations than it has, on
    // some weeks, is taken off once per excess on those weeks' periods.
    void RetirerSallesEnExces(const TypeDateEffet &ADateEffet, uint32_t APere,
                              const TypeDomaine &ADomaine);
    // The rooms the children hold beside a teacher follow that teacher's groups in the
    // father's stored precisions, so that splitting the course again finds them; only the
    // entries of those room relations are written, and none when nothing is stored.
    void ReporterSallesDesFilsDansPrecisions(uint32_t APere);
    // The simple courses laid (not imposed) in the course's way at the place lose the weeks
    // they share with it, cancelled to make room.
    void AnnulerGenantsPoses(uint32_t ACours, const TypePlaceEtDuree &APlace);
    // The groups of the integrated courses the father takes over: tied to none of its groups,
    // none of their components used by it, the class of one of their parts used by it.
    TCardinalDynArray GroupesAdmisDansPere(const TypeDateEffet &ADateEffet, uint32_t APere,
                                           std::span<const uint32_t> ACours) const;
};
