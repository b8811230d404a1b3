#pragma once

// How the meeting services describe their row numbers to the generic proxy.

#include <cstdint>
#include <initializer_list>

class TBaseViVur;
class TInfoServiceInvocable;
class TXiClientServeur_;

struct TypeLienNumeroRencontre {
    const char *Chemin; // a parameter's name; an array's numbers under "<name>.Elements"
    TXiClientServeur_ *Table;
};

// Each row number by its parameter's name, in every operation that has it.
void LierNumerosParNom(TInfoServiceInvocable &AInfo,
                       std::initializer_list<TypeLienNumeroRencontre> ALiens);

// The number at AChemin of AOperation, whose table the meeting genre in AGenre gives.
void CouplerNumeroEtGenreRencontre(TBaseViVur &ABase, TInfoServiceInvocable &AInfo,
                                   const char *AOperation, const char *AChemin, const char *AGenre);
