#pragma once

// Small helpers that the InfoBase containers share: resource genre names, week-pattern
// texts, integer lists, the default half-board days.

#include "school/types/GenreRessource.h"

#include <QList>
#include <QString>

#include <cstdint>

class TBaseViVur;
class TBaseXi;
class TConteneur;

// The genre's name ("Professeur", "Groupe", "Classe", "PartieDivision", "Salle", ...).
QString NomGenreRessource(TypeGenreRessource AGenre);
// "GroupeSalle" gives Salle; any other name the genre of that name. A name that is no genre
// is refused with EInfoBaseInvalide.
TypeGenreRessource GenreRessourceDepuisNom(const QString &ANom);
// The element names of the containers whose resources have a genre.
bool EstRessourceAvecGenre(const QString &ANomType);

// 0 .. 3 give "A", "B", "AB", "Q"; any other value "AB".
QString PeriodeVersTexte(int32_t APeriode);
// "A" 0, "B" 1, "Q" 3; "AB", the empty text and any other text 2.
int32_t TexteVersPeriode(const QString &ATexte);

// Through the integer-set text: sorted, without repeats.
QString ListeIntegerVersTexte(const QList<int32_t> &AListe);
// Values lie in AMin .. AMax.
QList<int32_t> TexteVersListeInteger(const QString &ATexte, int32_t AMin, int32_t AMax);

// The list holds exactly the days of the cycle that the base marks as concerned by
// half-board.
bool JoursDemiPensionParDefaut(const QList<int32_t> &AJours, TBaseViVur &ABase);

// The school base a container reads or writes; any other base is refused (EInvalidCast).
TBaseViVur &BaseEcoleConteneur(TBaseXi &ABase);
// The calendar's position (1 ..) in rank order among the base's calendars, 0 for none: the
// document lists the calendars so, and the new base's calendars are found by that position.
uint32_t PositionCalendrierDansBase(TBaseViVur &ABase, uint32_t ANumeroCalendrier);
// "<APrefixe> <AId>": the default name of a resource element ("Matiere 5", "Classe 3").
QString NomParDefautConteneur(const QString &APrefixe, uint32_t AId);
// "Erreur <AChamp> : <AAutre> <> <APropreTexte>" under AType and APropre's number when the
// texts differ.
void ComparerTexteConteneur(TConteneur &APropre, const QString &AType, const QString &AChamp,
                            const QString &AAutre, const QString &APropreTexte);
