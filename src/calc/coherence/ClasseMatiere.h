#pragma once

#include "calc/coherence/PlacementZonalMatiere.h"
#include "calc/coherence/RessourcesVerificateur.h"

// A class under subject check: its courses of constrained subjects carry those subjects, and
// its week domains are packed once per kind of constraint the class has, that kind alone
// binding the subjects. A failure is the constraints' only when the class passes without them.
class TVClasseMatiere : public TVClasse {
public:
    TVClasseMatiere(const TypeDateEffet &ADateEffet, TVerificateur *AVerificateur,
                    uint32_t ANumeroXi)
        : TVClasse(ADateEffet, AVerificateur, ANumeroXi) {}

    // False as well for a class without any constraint that binds the zones.
    bool InitialisationSession() override;
    TVCours *CreerCours(const TypeCours &ACours,
                        const TypeRelationCoursRessource &ARelation) override;
    bool SessionStandard() override;
    void Reinitialisation() override;

    // The kind under test (Rien outside the kind-by-kind walk, or while the walk checks the
    // class without its constraints).
    TypeIncompatibiliteMatiereClasse GenreEnCours() const {
        return SansAjouts() ? Rien : FGenreEnCours;
    }
    const TVContraintesMatiereClasse &ContraintesMatieres() const { return FContraintes; }

private:
    void ChargerContraintesMatieres();

    TVContraintesMatiereClasse FContraintes;
    TypeIncompatibiliteMatiereClasse FGenreEnCours = Rien;
};
