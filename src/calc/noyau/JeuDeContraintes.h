#pragma once

#include "calc/noyau/Contrainte.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/types/Diagnostic.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseViVur;
class TContexteContraintes;
class TValeursPlaces;

// The levels of a set, applied in this order by the course and meeting sets.
enum TypeNiveauContrainte : uint8_t {
    ncContrainteDInitialisation,
    ncContrainteDeCours,
    ncContrainteDeRessource,
    ncContrainteDeCousin,
    ncContrainteDeGroupeDeRessources,
};
inline constexpr int32_t NombreNiveauxContrainte = 5;

// The constraints of a calculation by level, with the evaluation context they share. It
// owns its context and its constraints; a constraint freed elsewhere leaves its list.
class TJeuDeContraintes {
public:
    TJeuDeContraintes(TBaseViVur &ABaseViVur, std::unique_ptr<TContexteContraintes> AContexte,
                      const TypeDiagnostics &ADiagnosticsAEliminer);
    virtual ~TJeuDeContraintes();
    TJeuDeContraintes(const TJeuDeContraintes &) = delete;
    TJeuDeContraintes &operator=(const TJeuDeContraintes &) = delete;

    TContexteContraintes *Contexte() const { return FContexte.get(); }
    const TypeDiagnostics &DiagnosticsAEliminer() const { return FDiagnosticsAEliminer; }
    const std::vector<std::unique_ptr<TContrainte>> &
    Contraintes(TypeNiveauContrainte ANiveau) const {
        return FContraintesDeNiveau[ANiveau];
    }

    // Appended in order to the level, nil entries skipped; a constraint whose declared
    // diagnoses are all eliminated is freed at once, since it could never apply.
    void AjouterContraintes(TypeNiveauContrainte ANiveau,
                            std::vector<std::unique_ptr<TContrainte>> AContraintes);
    // Out of every list, not freed: the caller owns it again.
    std::unique_ptr<TContrainte> SupprimerContrainte(TContrainte *AContrainte);
    // The first constraint of class T (or derived from it) over the levels; nil when none.
    template <class T> T *GetContrainte() const;

    virtual void InitialiserProfils();
    // Every profile, then the sum of their times.
    virtual void TracerProfils();

    // The applicable direct constraints of a level, in list order.
    void AppliquerDirectes(TypeNiveauContrainte ANiveau, TValeursPlaces &AValeursPlaces,
                           TypeDomaine ADomaine);
    // The applicable indirect constraints of a level over the related courses.
    void AppliquerSurCousinsDuNiveau(TypeNiveauContrainte ANiveau, TValeursPlaces &AValeursPlaces,
                                     TypeDomaine ADomaine, const TCardinalDynArray &ACousins);
    // The resource level, then the related-course level, for the context's resource.
    void AppliquerContraintesRessource(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                                       const TCardinalDynArray &ACousins);

protected:
    template <class A>
    void AppliquerNiveau(TypeNiveauContrainte ANiveau, TypeDomaine ADomaine, bool ATracerLigne,
                         A &&AAppliquer);

    TBaseViVur &FBaseViVur;
    std::array<std::vector<std::unique_ptr<TContrainte>>, NombreNiveauxContrainte>
        FContraintesDeNiveau;
    std::unique_ptr<TContexteContraintes> FContexte;
    TypeDiagnostics FDiagnosticsAEliminer;
};

template <class T> T *TJeuDeContraintes::GetContrainte() const {
    for (const auto &niveau : FContraintesDeNiveau)
        for (const auto &c : niveau)
            if (auto *r = dynamic_cast<T *>(c.get())) return r;
    return nullptr;
}
