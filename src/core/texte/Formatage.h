#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

struct TChaineRessource;

// Small formatting helpers shared by windows, prints and exports.

// A and B, both trimmed, differ when compared without case or accents.
bool TextesDifferents(const QString &A, const QString &B);
// An empty AAjout changes nothing; ASeparateur goes between two non-empty parts only.
void AjouterChaineNonVideAvecSeparateur(QString &ATexte, const QString &AAjout,
                                        const QString &ASeparateur);
// The elements 0 to AHigh of ATableau, each through AjouterChaineNonVideAvecSeparateur.
void JoindreNonVides(QString &ATexte, const QStringList &ATableau, qsizetype AHigh,
                     const QString &ASeparateur);
// AAjout appended when ACondition holds and ATexte is not empty.
void AjouterSiNonVide(bool ACondition, QString &ATexte, const QString &AAjout);
QString FractionEnTexte(int64_t ANumerateur, int64_t ADenominateur, bool ACompact);
// Cut to ALongueur code units, or completed on the right with ACaractere.
QString AjusterLongueur(const QString &ATexte, qsizetype ALongueur, QChar ACaractere);
// The text before the last character of ADelimiteurs; ATexte itself when there is none or
// it stands first.
QString TexteAvantDernierDelimiteur(const QString &ATexte, const QString &ADelimiteurs);
// ANom's own trailing "_<digits>" replaced by "_" and ANumero on ANbChiffres digits, the
// whole within ALongueurMax; ANom + "_ERREUR" (cut to ALongueurMax) when ALongueurMax ≤
// ANbChiffres or ANumero does not fit in ANbChiffres digits.
QString NomNumerote(const QString &ANom, qsizetype ALongueurMax, int64_t ANumero, int ANbChiffres);
// The alignment codes of letter and header layouts (0 to 7) in the numbering of the
// rich-text paragraph attribute; ERangeError outside 0..7.
int ConversionAlignement(int ACode);

// Plural-aware texts of resource strings, formatted with [N, M] (see each).
// N = 1: the singular; N ≥ 2: the plural; N ≤ 0: empty.
QString TexteSelonNombre(const TChaineRessource &ARsPluriel, const TChaineRessource &ARsSingulier,
                         int64_t N, int64_t M);
// ARsUnique, unformatted, when N = M = 1; otherwise TexteSelonNombre.
QString TexteSelonNombreOuUnique(const TChaineRessource &ARsPluriel,
                                 const TChaineRessource &ARsSingulier,
                                 const TChaineRessource &ARsUnique, int64_t N, int64_t M);
// Empty when N < 1 or M < 1; ARs11 unformatted, ARs1M with [M], ARsN1 with [N], ARsNM with
// [N, M].
QString TexteSelonDeuxNombres(const TChaineRessource &ARs11, const TChaineRessource &ARs1M,
                              const TChaineRessource &ARsN1, const TChaineRessource &ARsNM,
                              int64_t N, int64_t M);

class TUtilitaireTelephone : public TClasseNonInstanciable {
public:
    // Trimmed, then without blanks, ".", "/" and "-".
    static QString StrTelephoneToNumeroTelephone(const QString &ATexte);
};

class TUtilitaireJourSemaine : public TClasseNonInstanciable {
public:
    // The locale's day name at AJour + ADecalage (1 = Sunday ... 7 = Saturday), less 7 once
    // past 7; ERangeError when that is still no day.
    static QString JourToStr(int AJour, int ADecalage, bool ALong);
};

class TUtilitaireChaine : public TClasseNonInstanciable {
public:
    // ATexte split at "-" only (blanks stay in the parts); AValeurs gets ANombre entries:
    // the parts among the first ANombre that read as integers of at least 1, in order,
    // then zeros. The result is the count stored; an empty text leaves AValeurs empty.
    static int ConvertirPourParseurStrHeures(const QString &ATexte, int ANombre,
                                             QList<int32_t> &AValeurs);
};
