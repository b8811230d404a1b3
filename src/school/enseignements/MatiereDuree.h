#pragma once

#include "core/numerique/Duree.h"
#include "school/types/GenreRessource.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <span>

// Per subject, the time spent on it.
class TAssociationMatiereDuree : public QHash<uint32_t, TypeDuree> {
public:
    // The first subject met with the largest strictly positive duration; 0 when none.
    uint32_t GetMatiereMaxDuree() const;
};

// Per resource, its subjects with their durations. The walks follow the hashing: callers
// that show them sort them.
class TListeMatiereDureeParRessource {
public:
    void AjouterUneMatiereAUneRessource(const TypeGenreRessourceEtNumero &ARessource,
                                        uint32_t AMatiere, TypeDuree ADuree);
    void OterLesRessources(std::span<const TypeGenreRessourceEtNumero> ARessources);
    void Vider() { FRessources.clear(); }

    QList<TypeGenreRessourceEtNumero> NumerosRessource() const { return FRessources.keys(); }
    QList<uint32_t> NumerosMatieresDeRessource(const TypeGenreRessourceEtNumero &ARessource) const;
    TypeDuree DureePourLaRessourceEtLaMatiere(const TypeGenreRessourceEtNumero &ARessource,
                                              uint32_t AMatiere) const;
    TypeDuree DureePourLaRessource(const TypeGenreRessourceEtNumero &ARessource) const;
    // The first subject met with the largest strictly positive duration; 0 when none.
    uint32_t MatiereMaxDureeDeRessource(const TypeGenreRessourceEtNumero &ARessource) const;

private:
    QHash<TypeGenreRessourceEtNumero, TAssociationMatiereDuree> FRessources;
};
