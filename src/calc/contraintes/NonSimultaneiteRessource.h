#pragma once

#include "calc/contraintes/ContrainteCours.h"

#include <memory>
#include <vector>

class TGenantsParPlace;
struct TypeCours;
struct TypeRelationCoursRessource;

// A resource of one occurrence holds one course at a time: every start place whose span
// meets a cousin's is forbidden on the cousin's weeks. A permanence of the substitutions and
// a permutable cousin only leave their diagnostic.
class TContrainteNonSimultaneiteRessource : public TContrainteIndirecteCours {
public:
    TContrainteNonSimultaneiteRessource(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                        TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                        TContrainte *AContrainteMere = nullptr);
    // Classes, class parts and staff; teachers, rooms and equipment of one occurrence.
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
};

// A room or equipment of several occurrences, or a room group: a counter of the occurrences
// still free per place and week, lowered by each cousin; a start place is forbidden where
// the course would need more than are left. A father course, or the search of a resource to
// replace, counts the cousins first and tests every start place against the mask's needs
// at the end.
class TContrainteNonSimultaneiteRessourceMultiOccurrences : public TContrainteIndirecteCours {
public:
    TContrainteNonSimultaneiteRessourceMultiOccurrences(
        TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
        TypeDiagnostic ADiagnosticPourViolation = DiagPicOccupation,
        TContrainte *AContrainteMere = nullptr);
    ~TContrainteNonSimultaneiteRessourceMultiOccurrences() override;

    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // Whether the cousins forbid as they come (not a father, no resource to replace).
    bool InterditParCousin() const;

    // Per place of the cycle, the weeks an unlocked (locked) cousin holds the resource there.
    std::vector<TypeDomaine> FOuRessourceOccupee;
    std::vector<TypeDomaine> FOuRessourceOccupeeVerrouillee;
    std::unique_ptr<TGenantsParPlace> FGenants;
};

// The weeks of ADomaine a cousin holds the evaluated resource: those of its relation's link
// with the resource and of its own frequency. ALigneRelation is the row of ARelation.
TypeDomaine DomaineCousinNonSimultaneite(const TContexteContraintesCours &AContexte,
                                         TBaseViVur &ABase, uint32_t ARelation,
                                         const TypeRelationCoursRessource &ALigneRelation,
                                         const TypeCours &ACousin, TypeDomaine ADomaine);
