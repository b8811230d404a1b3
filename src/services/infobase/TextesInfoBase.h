#pragma once

// How sets of numbers and arrays of sets are spelled in InfoBase documents, and the error
// lists of comparisons with their text log.
//
// Set texts are runs: {1, 2, 3, 5} is "1..3,5". A range expands into every value it covers,
// so each reader takes the bounds of the values it may hold and refuses anything beyond
// them (ETexteEnsembleHorsLimites) before expanding: "1..4294967295" would otherwise build
// four billion members. Characters the readers do not expect are skipped.

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"

#include <QList>
#include <QString>

#include <cstdint>

using TEnsemblesCardinal = QList<TypeEnsembleCardinal>;

// One difference found by a comparison: the type name, the container's number, the number
// it was written under in the base, the message.
struct TypeErreurAbs {
    QString Genre;
    uint32_t Numero = 0;
    uint32_t NumeroEcrit = 0;
    QString Erreur;
};
using TDynErreurAbs = QList<TypeErreurAbs>;

QString EnsembleCardinalVersTexte(const TypeEnsembleCardinal &AEnsemble);
QString EnsembleIntegerVersTexte(const TypeEnsembleInteger &AEnsemble);
// Every value must lie in 0 .. AMax.
TypeEnsembleCardinal TexteVersEnsembleCardinal(const QString &ATexte, uint32_t AMax);
// Every value must lie in AMin .. AMax; "-" makes the number it precedes negative.
TypeEnsembleInteger TexteVersEnsembleInteger(const QString &ATexte, int32_t AMin, int32_t AMax);

// Equal non-empty sets grouped by position: "(0,2; 1..2), (3; 5)".
QString EnsemblesCardinalVersTexte(const TEnsemblesCardinal &AEnsembles);
// Positions lie in 0 .. AMaxPosition, values in 0 .. AMaxValeur.
TEnsemblesCardinal TexteVersEnsemblesCardinal(const QString &ATexte, uint32_t AMaxPosition,
                                              uint32_t AMaxValeur);

QString Rot13(const QString &ATexte);
QList<uint32_t> TableauCardinalUnique(uint32_t AValeur);
// The map's value of each member, 0 for a member it lacks.
TypeEnsembleCardinal TraduireEnsemble(const MappingCardinalCardinal &AMap,
                                      const TypeEnsembleCardinal &AEnsemble);

// Appends the errors to the text file (made when absent), under "ATitre :" when a title is
// given. Nothing happens for an empty list or an empty file name; file errors are raised.
void EcrireErreursDansFichier(const QString &ANomFichier, const QString &ATitre,
                              const TDynErreurAbs &AErreurs);
