#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// String utilities. Positions are 1-based and 0 means "not found"; lengths and cuts count
// UTF-16 code units unless the name says characters (a character is one code unit or one
// surrogate pair). Positions and counts out of range are clamped to the text. Comparisons
// "Texte" ignore letter case, "Chaine" count it; both use the program's locale
// (core/text/Locale.h) unless they say they compare code units.

// Search and comparison.
bool ContientTexte(const QString &ATexte, const QString &ASousTexte);
bool ContientChaine(const QString &ATexte, const QString &ASousTexte); // code units
bool CommenceParTexte(const QString &ASousTexte, const QString &ATexte);
bool CommenceParChaine(const QString &ASousTexte, const QString &ATexte);
// True for an empty suffix; false when the tail would begin with a low surrogate.
bool FinitParTexte(const QString &ASousTexte, const QString &ATexte);
bool FinitParChaine(const QString &ASousTexte, const QString &ATexte);
// As FinitParChaine, but false for an empty suffix.
bool FinitParChaineLocale(const QString &ASousTexte, const QString &ATexte);
// 0-based index of the first element equal to ATexte, -1 when none.
qsizetype IndiceDansTableauTexte(const QString &ATexte, const QStringList &ATableau);
bool EstDansTableauTexte(const QString &ATexte, const QStringList &ATableau);
qsizetype IndiceDansTableauChaine(const QString &ATexte, const QStringList &ATableau);
bool EstDansTableauChaine(const QString &ATexte, const QStringList &ATableau);
qsizetype PositionDepuis(const QString &ASousTexte, const QString &ATexte, qsizetype ADepart);
// ADepuis outside 1..Length-1 means Length.
qsizetype DernierePositionCaractere(QChar ACaractere, const QString &ATexte, qsizetype ADepuis);
// Code units compared exactly.
qsizetype DernierePositionChaine(const QString &ASousTexte, const QString &ATexte,
                                 qsizetype ADepuis);
bool CaracteresEgauxSansCasse(QChar A, QChar B);
bool CaractereDans(QChar ACaractere, const QString &ACaracteres);
bool CaractereDansSansCasse(QChar ACaractere, const QString &ACaracteres);
bool EstChiffre(QChar ACaractere);
bool ContientNonAscii(const QString &ATexte);

// Building and cutting.
QString RepeterChaine(const QString &ATexte, qsizetype N);
QString ChaineSelonCondition(bool ACondition, const QString &ASiVrai, const QString &ASiFaux);
QString ChaineGauche(const QString &ATexte, qsizetype N);
QString ChaineDroite(const QString &ATexte, qsizetype N);
QString SousChaine(const QString &ATexte, qsizetype ADebut, qsizetype N);
// ALongueur code units from ADebut replaced by AInsertion.
QString InsererChaine(const QString &ATexte, qsizetype ADebut, qsizetype ALongueur,
                      const QString &AInsertion);
QString InverserChaine(const QString &ATexte);
qsizetype NombreCaracteres(const QString &ATexte);
QString ChaineGaucheEnCaracteres(const QString &ATexte, qsizetype N);
QString ChaineDroiteEnCaracteres(const QString &ATexte, qsizetype N);
QString SousChaineEnCaracteres(const QString &ATexte, qsizetype ADebut, qsizetype N);
QString PremiereLettreMajuscule(const QString &ATexte);
// ATexte followed by blanks up to ALargeur; a longer text comes back unchanged.
QString CompleterADroite(const QString &ATexte, qsizetype ALargeur);
// Appends ASeparateur when ATexte is not empty, then AAjout (even empty).
void AjouterAvecSeparateur(QString &ATexte, const QString &AAjout, const QString &ASeparateur);
void AjouterLigne(QString &ATexte, const QString &ALigne);
QString JoindreChaines(const QString &ASeparateur, const QStringList &ATableau);
// "Oui" or "Non".
QString OuiNon(bool AValeur);

enum class TStyleSautDeLigne { LF, CRLF, CR };
// Every CR, LF or CR LF written in the style's form.
QString NormaliserSautsDeLigne(const QString &ATexte,
                               TStyleSautDeLigne AStyle = TStyleSautDeLigne::CRLF);
qsizetype NombreSautsDeLigne(const QString &ATexte,
                             TStyleSautDeLigne AStyle = TStyleSautDeLigne::CRLF);
// Line breaks inserted so that no line exceeds ALargeur code units: after the last blank
// that fits (the blank ends the line), else at the width. Existing breaks are kept.
QString EnvelopperTexte(const QString &ATexte, qsizetype ALargeur,
                        TStyleSautDeLigne AStyle = TStyleSautDeLigne::CRLF);

// Replacing and removing.
QString RemplacerTout(const QString &ATexte, const QString &AAncien, const QString &ANouveau);
QString RemplacerToutSansCasse(const QString &ATexte, const QString &AAncien,
                               const QString &ANouveau);
void SupprimerCaracteres(QString &ATexte, const QString &ACaracteres);
void RemplacerCaracteres(QString &ATexte, const QString &ACaracteres, const QString &ARemplacement);
void GarderChiffres(QString &ATexte);
// Blanks and TABs; the result is the number of code units removed.
qsizetype SupprimerBlancsGauche(QString &ATexte);
qsizetype SupprimerBlancsDroite(QString &ATexte);
qsizetype SupprimerBlancs(QString &ATexte);
// The text before the first separator; ATexte keeps what follows it. Without a separator,
// all of ATexte, which is emptied.
QString ExtraireJusquA(QString &ATexte, QChar ASeparateur);
QString ExtraireJusquAChaine(QString &ATexte, const QString &ASeparateur);

// Splitting.
// n delimiters give n + 1 pieces, empty ones kept; an empty text gives none.
QStringList DecouperSurCaracteres(const QString &ATexte, const QString &ADelimiteurs);
// At most AMax pieces (the last holds the rest); 0 gives none, a negative AMax no limit.
QStringList DecouperSurChaine(const QString &ATexte, const QString &ASeparateur,
                              qsizetype AMax = -1);
// Escaped list text: each element followed by ASeparateur, the separator and the escape
// character inside an element preceded by AEchappement.
QString JoindreChainesEchappees(const QStringList &ATableau, QChar ASeparateur, QChar AEchappement);
// Its inverse; a text that does not end with a separator, or ends with an escape character,
// raises "Chaîne de caractères tronquée".
QStringList DecouperChainesEchappees(const QString &ATexte, QChar ASeparateur, QChar AEchappement);
// Adds to ALignes the lines of ATexte, at most ALargeur characters each, cut after one of
// ASeparateurs; false when a word had to be cut inside (or without a list).
bool DecouperEnLignes(const QString &ATexte, qsizetype ALargeur, const QString &ASeparateurs,
                      QStringList *ALignes);
