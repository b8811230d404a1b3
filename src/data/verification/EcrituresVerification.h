#pragma once

#include <QString>

#include <cstdint>

class TCustomXi;

// The writes of checks and correctors: straight to the table, with no business service.
// A refusal raises, so that the caller reports it.

// Raises when the row cannot be deleted.
void SupprimerArticleVerification(TCustomXi &ATable, uint32_t ANumero);
// Raises EExceptionArticleInexistant for an absent row, EExceptionModificationImpossible
// when the table refuses the record.
void ModifierArticleVerification(TCustomXi &ATable, uint32_t ANumero, const void *ARecord);

// "Suppression article effectuée", "Modification article effectuée".
QString TexteSuppressionEffectuee();
QString TexteModificationEffectuee();
