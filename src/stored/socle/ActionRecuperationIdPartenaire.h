#pragma once

#include "stored/socle/NetViVur.h"

#include "school/types/GenreRessourceSourceIdentifiant.h"

#include "core/crypto/LoginChiffre.h"

#include <QString>

#include <cstdint>

class TNetBase;
class TNetXi;

// Files whose first number is 25 or 26 kept a partner's identifier of a resource in its
// stored row; later ones keep it in the source-identifier tables. While such a file is read,
// the old layout hands each row's identifier to this action, which records it for the row
// just created: under the source of the file's partner ("ITALIE" for kind 1, "PLURILOGIC" for
// kind 8; any other kind drops the identifiers), made by the first row that needs it.
class TActionRecuperationIdPartenaire : public TActionPostLectureArticleVuz {
public:
    TActionRecuperationIdPartenaire(TBaseViVur *ABase, uint8_t AGenrePartenaire)
        : TActionPostLectureArticleVuz(ABase), FGenrePartenaire(AGenrePartenaire) {}

    // Kept enciphered until the row is made; arms the action.
    void SetInfos(const QString &AIdentifiant, TypeGenreRessourceSourceIdentifiant AGenre);
    uint8_t GenrePartenaire() const { return FGenrePartenaire; }
    // The source name of a partner kind; empty for a kind whose identifiers are not kept.
    static QString NomSource(uint8_t AGenrePartenaire);

protected:
    // A refusal (a duplicate identifier refused by the identifier table's unique key) is an
    // error of the row, never the end of the table.
    void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) override;

private:
    TypeLoginChiffre FIdentifiant;
    TypeGenreRessourceSourceIdentifiant FGenre = RP_Professeur;
    uint8_t FGenrePartenaire;
};

// Attaches the action to ANet (a school stored form; nil: nothing) for a base file whose
// version's first number is 25 or 26.
void AttacherActionIdPartenaire(TNetBase &ABase, TNetXi *ANet);
// The old layout's hand-over: the identifier to the table's action, when it has one.
void TransmettreIdPartenaire(const TNetViVur &ATable, const QString &AIdentifiant,
                             TypeGenreRessourceSourceIdentifiant AGenre);
