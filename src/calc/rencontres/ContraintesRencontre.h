#pragma once

// The meeting constraints, applied by TJeuDeContraintesRencontres to one meeting of duration
// D in a session from S for L places. A start p occupies [p, p + D - 1]; a cousin occupies
// [its Place, its Place + its Duree - 1].

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/Contrainte.h"

#include "school/agenda/Rencontre.h"

#include <array>
#include <cstdint>

class TBaseViVur;
class TJeuDeContraintesRencontres;

// A constraint applied to each cousin in turn, in ascending number.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
public:
    using TContrainteIndirecte::TContrainteIndirecte;

    void AppliquerSurCousins(const TCardinalDynArray &ACousins, TValeursPlaces &AValeursPlaces,
                             TypeDomaine ADomaine) override;
    // ACousin: the cousin's row number.
    virtual void AppliquerCousine(uint32_t ACousin, const TypeRencontre &ACousine,
                                  TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) = 0;

protected:
    TJeuDeContraintesRencontres &JeuRencontres() const;
};

// Starts that would run past the end of the session.
class TContrainteHorsGrille : public TContrainteDirecte {
public:
    explicit TContrainteHorsGrille(TBaseViVur &ABase);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Starts that would straddle a full clock hour within the session.
class TContrainteChevauchementHeures : public TContrainteDirecte {
public:
    explicit TContrainteChevauchementHeures(TBaseViVur &ABase);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Starts covering a place the session itself marks unavailable.
class TContrainteIndisponibilitesSessionRencontre : public TContrainteDirecte {
public:
    explicit TContrainteIndisponibilitesSessionRencontre(TBaseViVur &ABase);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Starts covering a place the context's teacher or guardian is unavailable at.
class TContrainteIndisponibilitesRessourceRencontre : public TContrainteDirecte {
public:
    explicit TContrainteIndisponibilitesRessourceRencontre(TBaseViVur &ABase);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// No overlap of a person's placed meetings, unless the nuisance callback accepts the cousin,
// whose value then goes to the overlapping starts.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
public:
    explicit TContrainteNonSimultaneiteRessourceRencontre(TBaseViVur &ABase);
    void AppliquerCousine(uint32_t ACousin, const TypeRencontre &ACousine,
                          TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// The session's gap between two meetings of one person (teacher or guardian).
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
public:
    explicit TContrainteSuccessionRencontre(TBaseViVur &ABase);
    // Only when the session asks for a gap for the context's kind of person.
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerCousine(uint32_t ACousin, const TypeRencontre &ACousine,
                          TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    uint32_t Ecart() const;

private:
    // The starts overlapping the current cousin, left to the non-simultaneity.
    TTableauDomaine FPlacesExceptees;
};

// Keeps a person's meetings together: values only, never a prohibition.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
public:
    explicit TContrainteQualiteRessourceRencontre(TBaseViVur &ABase);
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousine(uint32_t ACousin, const TypeRencontre &ACousine,
                          TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    // The weight of the spread, by the calculator's grouping options; 0 for a kind of
    // resource other than a teacher or a guardian.
    int32_t Coefficient() const;

    // Per start place, its rank in its free run from the meeting before (Avant) and from the
    // meeting after (Apres); (0, 0) on an occupied start; all bits before any cousin.
    struct TypeEcart {
        uint32_t Avant;
        uint32_t Apres;
    };

private:
    uint32_t FPremiere = 1440;
    uint32_t FDerniere = 0;
    std::array<TypeEcart, 1440> FEcarts{};
};
