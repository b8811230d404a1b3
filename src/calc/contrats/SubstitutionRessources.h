#pragma once

#include "school/types/VecteurCycleCardinal.h"

#include "core/conteneurs/Domaine.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class TBaseViVur;
enum class TypeGenreRessource : uint8_t;

// For course-resource relations and cycle by cycle, the resource that stands in for the one
// the relation names (0: none). The room distribution builds it, the course services check
// it, copy it and apply it. Every read and write is cut to the filter domain; the map owns
// its vectors.
class TSubstitutionRessources {
public:
    // The names the text form prints: of a kind of resource ("???" when it has none) and of
    // a resource of that kind.
    struct TNommage {
        std::function<QString(TypeGenreRessource)> NomGenre;
        std::function<QString(TypeGenreRessource, uint32_t)> NomRessource;
    };

    // The base serves only the text form.
    TSubstitutionRessources(TBaseViVur *ABase, TypeDomaine ADomaineFiltre);

    TBaseViVur *Base() const { return FBase; }
    TypeDomaine DomaineFiltre() const { return FDomaineFiltre; }

    // AValeur on every cycle of ADomaine within the filter; nothing at all, no vector made,
    // when they do not meet.
    void SetSubstitution(uint32_t ANumeroRelation, TypeDomaine ADomaine, uint32_t AValeur);
    // The common value of the cycles of ADomaine within the filter; 0 without a vector or
    // cycle; 0xFFFFFFFF when two cycles differ.
    uint32_t GetSubstitution(uint32_t ANumeroRelation, TypeDomaine ADomaine) const;
    // A map of its own with the same base, filter and values.
    TSubstitutionRessources Cloner() const { return *this; }

    // One line per run of cycles with the same non-zero substitute, each starting with a
    // line break: "#K = Cours c genre : #r (nom) --> #s (nom) sur [cycles]". Relations whose
    // row is gone are left out.
    QString ToString(const TNommage &ANommage = {}) const;

    // --- the dictionary ---
    int32_t Nombre() const { return int32_t(FVecteurs.size()); }
    bool Contient(uint32_t ANumeroRelation) const { return FVecteurs.contains(ANumeroRelation); }
    QList<uint32_t> Relations() const { return FVecteurs.keys(); }
    // Nil when the relation has none; valid until the map changes.
    const TVecteurCycleCardinal *Vecteur(uint32_t ANumeroRelation) const;
    TVecteurCycleCardinal *Vecteur(uint32_t ANumeroRelation);
    // Replaces the relation's vector.
    void Ajouter(uint32_t ANumeroRelation, const TVecteurCycleCardinal &AVecteur) {
        FVecteurs.insert(ANumeroRelation, AVecteur);
    }
    void Supprimer(uint32_t ANumeroRelation) { FVecteurs.remove(ANumeroRelation); }

    static constexpr uint32_t SubstitutionNonHomogene = 0xFFFFFFFFu;

private:
    TBaseViVur *FBase;
    TypeDomaine FDomaineFiltre;
    QHash<uint32_t, TVecteurCycleCardinal> FVecteurs;
};
