#pragma once

#include <cstdint>
#include <span>

class TBaseViVur;
class TInfoServiceInvocable;
class TXiClientServeur_;

// Which parameter of an operation of the substitution service holds a row number, and of
// which table: a table of the base, or the table of the value of a kind parameter (resource
// genres, causes of cancellation). A path names a parameter, "Result", ".Elements" for each
// element of an array and a dot and a field for a record's field.
enum class TypeTableNumero : uint8_t {
    Cours,
    Matiere,
    Professeur,
    Salle,
    Ponderation,
    Site,
    Modalite,
    Groupe,
    Classe,
    PartieDeClasse,
    Personnel,
    Materiel,
    AbsenceRessource,
    AnnulationCours,
    CopieGroupeUtilisateur,
    CopieUtilisateur,
    AutorisationProfesseur,
    AutorisationPersonnel,
    ParGenreRessource,
    ParCauseAnnulation
};

struct TLigneDescriptionSubstitut {
    const char *Operation;
    const char *Chemin;
    TypeTableNumero Table;
    // The parameter that carries the kind, for the two tables by kind.
    const char *Genre = nullptr;
};

// The rows of the substitution service, in the order of its operations.
std::span<const TLigneDescriptionSubstitut> LignesDescriptionSubstitut();

// Gives each path of ALignes its number serialiser in AInfo, coupled to its kind parameter
// for a table by kind. A row naming an operation or a path the interface does not have
// raises Exception naming it: a number left untranslated would name another row on the
// other side.
void DecrireNumerosSubstitut(TInfoServiceInvocable &AInfo, TBaseViVur &ABase,
                             std::span<const TLigneDescriptionSubstitut> ALignes);
