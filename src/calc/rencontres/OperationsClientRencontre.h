#pragma once

// What the meeting windows ask of the direct meeting service on a base: one operation each.
// The operations over several meetings make no call and answer true for none, go on past a
// refused meeting, and answer false when the service's result reports an error. Refusals of
// the others are raised to the caller.

#include "calc/contrats/ServiceRencontre.h"

#include <cstdint>
#include <span>

class TBaseViVur;

// True when the meeting made is a row of the meeting table.
bool TraiterCreerRencontre(TBaseViVur &ABase, uint32_t ASession, uint32_t AEleve,
                           uint32_t AProfesseur, uint32_t &ANumeroCree);
bool TraiterVoeuxElevesRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                  TypeVoeuRencontre AVoeu, uint32_t ASession);
bool TraiterValidationVoeuxElevesRencontres(TBaseViVur &ABase,
                                            std::span<const uint32_t> ARencontres,
                                            bool AEstDefinitif);
bool TraiterVoeuxProfesseursRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                       TypeVoeuRencontre AVoeu, uint32_t ASession);
bool TraiterValidationVoeuxProfesseursRencontres(TBaseViVur &ABase,
                                                 std::span<const uint32_t> ARencontres,
                                                 bool AEstDefinitif);
bool TraiterCreationManuelleRencontre(TBaseViVur &ABase, uint32_t ARencontre,
                                      bool ACreationManuelle);
bool TraiterMatieresUtilisateurRencontres(TBaseViVur &ABase, std::span<const uint32_t> ARencontres,
                                          std::span<const uint32_t> AMatieres,
                                          std::span<const uint32_t> AMatieresAConserver);
bool TraiterReunirResponsablesDElevePourSession(TBaseViVur &ABase, uint32_t AEleve,
                                                uint32_t ASession);
bool TraiterSeparerResponsablesDElevePourSession(TBaseViVur &ABase, uint32_t AEleve,
                                                 uint32_t ASession);

// The pupil's guardians separated (ASeparer) or reunited for each of his sessions to come,
// in ascending order; false, with nothing changed, when he has none. AInformer shows them.
bool MettreAJourRencontresEleve(TBaseViVur &ABase, uint32_t AEleve, bool ASeparer, bool AInformer);
// The pupils whose flag RencontresSepareesDesResponsables equals ASeparer, updated; one
// message when at least one had sessions to come.
void MettreAJourRencontresEleves(TBaseViVur &ABase, std::span<const uint32_t> AEleves,
                                 bool ASeparer);
// Nothing for no session.
void AfficherSessionsMisesAJourEleve(TBaseViVur &ABase, std::span<const uint32_t> ASessions,
                                     uint32_t AEleve);
