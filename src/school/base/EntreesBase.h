#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The three kinds of entry: a class of the school layer (REEL), a stand-in (ATTENTE), a class
// of a layer above, made through the registry of its factories (DESSUS).
enum class TypeGenreEntreeBase : uint8_t { Reelle, EnAttente, Dessus };

// The school base's lists as data, for the checks that walk them.
struct TEntreeBase {
    int Position;
    // The field: the class without its leading T.
    QString Nom;
    // The class is written (REEL or DESSUS).
    bool Reel;
    // Empty for a pending entry.
    QString Entete;
    // The fields (or what the base gives besides: ParametresSelonPays,
    // GestionBaseUtilisateurs, Association(), ListeTables()) the constructor receives, in
    // order.
    QStringList Arguments;
    TypeGenreEntreeBase Genre;
};

struct TLigneGenre {
    QString Enumeration;
    QString Valeur;
    // The field of the table.
    QString Table;
    bool Reelle;
};

struct TEnumerationGenre {
    QString Nom;
    int NombreValeurs;
    // The values that have no table.
    int NombreAucunes;
};

std::span<const TEntreeBase> EntreesParametres();
std::span<const TEntreeBase> EntreesTables();
std::span<const TEntreeBase> EntreesRequetes();
std::span<const TEntreeBase> EntreesRequetesVisu();
std::span<const TEnumerationGenre> EnumerationsGenres();
std::span<const TLigneGenre> LignesGenres();
