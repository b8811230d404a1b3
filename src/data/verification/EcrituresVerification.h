#pragma once

#include <QString>

#include <cstdint>

class TCustomXi;

// The writes of checks and correctors: straight to the table, with no business service;
// a table of the base checks the references (Supprimer, Modifier). A refusal raises, so
// that the caller reports it; an absent row raises EExceptionArticleInexistant.

void SupprimerArticleVerification(TCustomXi &ATable, uint32_t ANumero);
// A local table's refusal raises EExceptionModificationImpossible.
void ModifierArticleVerification(TCustomXi &ATable, uint32_t ANumero, const void *ARecord);

// "Suppression article effectuée", "Modification article effectuée".
QString TexteSuppressionEffectuee();
QString TexteModificationEffectuee();
