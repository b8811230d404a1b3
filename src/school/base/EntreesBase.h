#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The school base's lists as data, for the checks that walk them.
struct TEntreeBase {
    int Position;
    // The field: the class without its leading T.
    QString Nom;
    bool Reel;
    // Empty for a pending entry.
    QString Entete;
    // The fields (or what the base gives besides: ParametresSelonPays,
    // GestionBaseUtilisateurs, Association(), ListeTables()) the constructor receives, in
    // order.
    QStringList Arguments;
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
