#pragma once

// Where the courses of an InfoBase document are placed: the day and place of each placed
// top-level course, or a child's place relative to its father, with its weeks and its lock.
// Written into a base once every course exists, it replays the placements through the
// placement service.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/GenrePeriode.h"

#include "core/conteneurs/Domaine.h"

#include <QList>

#include <cstdint>

struct TypePlacementAbstrait {
    uint32_t Place = 0; // within the day; a child's, relative to its father
    int32_t Jour = 0;   // from 0; -1 for a child's relative place
    uint32_t Cours = 0; // the course's container id
    TypeDomaine Domaine;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
    bool Verrou = false;
    int32_t Ligne = 0; // of its element, for a refusal when it is written into a base
};

// Elements "PlaceCours" ("ref", "jour", "place") and "PlaceCoursFils" ("ref",
// "placerelative"), each with "periode", "domaine" and "verrouille".
class TContraitesPlacements : public TLienRessource {
public:
    // The placed and imposed top-level courses the correspondence carries, in ascending
    // base number; failed, unplaced and child courses have no placement.
    void LireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) override;
    // A placement beyond the base's grid is refused with its line, never moved inside it.
    void EcrireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) override;
    // A "ref" naming no course of the document is refused with its line.
    void LireXML(TCorrespondanceBaseXML &ACorrespondance,
                 const TPtr<IElementXml> &ARacine) override;
    // The placements of the selected courses; shuffled with AMelanger (the failure document).
    void EcrireXML(TCorrespondanceBaseXML &ACorrespondance, const TPtr<IElementXml> &ARacine,
                   bool AMelanger) override;
    // Each placement of the other must be found on the same course with the same day, place,
    // weeks and lock; domains are not compared.
    bool Comparer(TCorrespondanceBaseXML &ACorrespondance, TLienRessource &AAutre) override;

    QList<TypePlacementAbstrait> FPlacements;
    // The shuffle's seed of the failure document.
    uint32_t FSemence = 0;
};
