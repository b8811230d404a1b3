#include "core/texte/Chaine.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"

#include <algorithm>
#include <limits>

TAV_RESSOURCE(Chaine, RS_TableauChainesMalForme, "Chaîne de caractères tronquée")
TAV_RESSOURCE(ChainesStd, RS_Oui, "Oui")
TAV_RESSOURCE(ChainesStd, RS_Non, "Non")

namespace {

bool EstBlanc(QChar C) { return C == u' ' || C == u'\t'; }

// A + B held at the largest position: counts given as "all the rest" must not overflow.
qsizetype Somme(qsizetype A, qsizetype B) {
    qsizetype r;
    return __builtin_add_overflow(A, B, &r) ? std::numeric_limits<qsizetype>::max() : r;
}

bool EstPaire(const QString &ATexte, qsizetype APosition) {
    return APosition >= 1 && APosition < ATexte.size() && ATexte[APosition - 1].isHighSurrogate() &&
           ATexte[APosition].isLowSurrogate();
}

// Code units of the character at APosition: 2 for a surrogate pair, else 1.
qsizetype LargeurCaractere(const QString &ATexte, qsizetype APosition) {
    return EstPaire(ATexte, APosition) ? 2 : 1;
}

// Position of the first code unit of character number ACaractere; Length + 1 past the end.
qsizetype PositionCaractere(const QString &ATexte, qsizetype ACaractere) {
    qsizetype p = 1;
    for (qsizetype k = 1; k < ACaractere && p <= ATexte.size(); ++k)
        p += LargeurCaractere(ATexte, p);
    return std::min(p, ATexte.size() + 1);
}

bool FinitPar(const QString &ASousTexte, const QString &ATexte, uint32_t AOptions) {
    const qsizetype debut = ATexte.size() - ASousTexte.size() + 1;
    if (debut < 1 || ATexte[debut - 1].isLowSurrogate()) return false;
    return ComparerTexteLocale(ASousTexte, SousChaine(ATexte, debut, ASousTexte.size()),
                               AOptions) == 0;
}

qsizetype IndiceDansTableau(const QString &ATexte, const QStringList &ATableau, uint32_t AOptions) {
    for (qsizetype i = 0; i < ATableau.size(); ++i)
        if (ComparerTexteLocale(ATexte, ATableau[i], AOptions) == 0) return i;
    return -1;
}

QString SautDeLigne(TStyleSautDeLigne AStyle) {
    switch (AStyle) {
    case TStyleSautDeLigne::LF: return QStringLiteral("\n");
    case TStyleSautDeLigne::CR: return QStringLiteral("\r");
    default: return QStringLiteral("\r\n");
    }
}

// A text holding no line break, cut after the last blank that fits, or at the width.
QString EnvelopperSansSaut(QString ATexte, qsizetype ALargeur, const QString &ASaut) {
    QString r;
    while (ATexte.size() > ALargeur) {
        const qsizetype blanc = DernierePositionCaractere(u' ', ChaineGauche(ATexte, ALargeur), 0);
        const qsizetype coupe = blanc > 0 ? blanc : ALargeur;
        r += ChaineGauche(ATexte, coupe) + ASaut;
        ATexte = SousChaine(ATexte, coupe + 1, ATexte.size());
    }
    return r + ATexte;
}

QString Suite(const QString &ADebut, const QString &ASuite) {
    if (ADebut.isEmpty()) return ASuite;
    if (ASuite.isEmpty()) return ADebut;
    return ADebut + u' ' + ASuite;
}

} // namespace

bool ContientTexte(const QString &ATexte, const QString &ASousTexte) {
    return ContientChaine(Majuscules(ATexte), Majuscules(ASousTexte));
}

bool ContientChaine(const QString &ATexte, const QString &ASousTexte) {
    return PositionDepuis(ASousTexte, ATexte, 1) > 0;
}

bool CommenceParTexte(const QString &ASousTexte, const QString &ATexte) {
    if (ASousTexte.size() > ATexte.size()) return false;
    return ComparerTexteLocale(ASousTexte, ChaineGauche(ATexte, ASousTexte.size()),
                               OptionComparaisonSansCasse) == 0;
}

bool CommenceParChaine(const QString &ASousTexte, const QString &ATexte) {
    return ComparerTexteLocale(ASousTexte, ChaineGauche(ATexte, ASousTexte.size()), 0) == 0;
}

bool FinitParTexte(const QString &ASousTexte, const QString &ATexte) {
    return ASousTexte.isEmpty() || FinitPar(ASousTexte, ATexte, OptionComparaisonSansCasse);
}

bool FinitParChaine(const QString &ASousTexte, const QString &ATexte) {
    return ASousTexte.isEmpty() || FinitPar(ASousTexte, ATexte, 0);
}

bool FinitParChaineLocale(const QString &ASousTexte, const QString &ATexte) {
    return !ASousTexte.isEmpty() && FinitPar(ASousTexte, ATexte, 0);
}

qsizetype IndiceDansTableauTexte(const QString &ATexte, const QStringList &ATableau) {
    return IndiceDansTableau(ATexte, ATableau, OptionComparaisonSansCasse);
}

bool EstDansTableauTexte(const QString &ATexte, const QStringList &ATableau) {
    return IndiceDansTableauTexte(ATexte, ATableau) >= 0;
}

qsizetype IndiceDansTableauChaine(const QString &ATexte, const QStringList &ATableau) {
    return IndiceDansTableau(ATexte, ATableau, 0);
}

bool EstDansTableauChaine(const QString &ATexte, const QStringList &ATableau) {
    return IndiceDansTableauChaine(ATexte, ATableau) >= 0;
}

qsizetype PositionDepuis(const QString &ASousTexte, const QString &ATexte, qsizetype ADepart) {
    if (ASousTexte.isEmpty()) return 0;
    const qsizetype depart = std::max<qsizetype>(ADepart, 1);
    if (depart > ATexte.size()) return 0;
    return ATexte.indexOf(ASousTexte, depart - 1) + 1;
}

qsizetype DernierePositionCaractere(QChar ACaractere, const QString &ATexte, qsizetype ADepuis) {
    const qsizetype depuis = ADepuis >= 1 && ADepuis < ATexte.size() ? ADepuis : ATexte.size();
    for (qsizetype p = depuis; p >= 1; --p)
        if (ATexte[p - 1] == ACaractere) return p;
    return 0;
}

qsizetype DernierePositionChaine(const QString &ASousTexte, const QString &ATexte,
                                 qsizetype ADepuis) {
    const qsizetype limite = std::min(ADepuis, ATexte.size() - ASousTexte.size() + 1);
    if (ASousTexte.isEmpty() || limite < 1) return 0;
    return ATexte.lastIndexOf(ASousTexte, limite - 1) + 1;
}

bool CaracteresEgauxSansCasse(QChar A, QChar B) {
    return ComparerTexteLocale(QStringView(&A, 1), QStringView(&B, 1),
                               OptionComparaisonSansCasse) == 0;
}

bool CaractereDans(QChar ACaractere, const QString &ACaracteres) {
    return ACaracteres.contains(ACaractere);
}

bool CaractereDansSansCasse(QChar ACaractere, const QString &ACaracteres) {
    return std::any_of(ACaracteres.begin(), ACaracteres.end(),
                       [&](QChar C) { return CaracteresEgauxSansCasse(ACaractere, C); });
}

bool EstChiffre(QChar ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

bool ContientNonAscii(const QString &ATexte) {
    return std::any_of(ATexte.begin(), ATexte.end(), [](QChar C) { return C.unicode() >= 128; });
}

QString RepeterChaine(const QString &ATexte, qsizetype N) {
    return N < 1 ? QString() : ATexte.repeated(N);
}

QString ChaineSelonCondition(bool ACondition, const QString &ASiVrai, const QString &ASiFaux) {
    return ACondition ? ASiVrai : ASiFaux;
}

QString ChaineGauche(const QString &ATexte, qsizetype N) { return SousChaine(ATexte, 1, N); }

QString ChaineDroite(const QString &ATexte, qsizetype N) {
    if (N < 1) return {};
    return SousChaine(ATexte, std::max<qsizetype>(ATexte.size() - N + 1, 1), N);
}

QString SousChaine(const QString &ATexte, qsizetype ADebut, qsizetype N) {
    const qsizetype debut = std::max<qsizetype>(ADebut, 1);
    if (N < 1 || debut > ATexte.size()) return {};
    return ATexte.mid(debut - 1, std::min(N, ATexte.size() - debut + 1));
}

QString InsererChaine(const QString &ATexte, qsizetype ADebut, qsizetype ALongueur,
                      const QString &AInsertion) {
    const QString avant = ADebut > 1 ? ChaineGauche(ATexte, ADebut - 1) : QString();
    return avant + AInsertion +
           SousChaine(ATexte, Somme(ADebut, std::max<qsizetype>(ALongueur, 0)), ATexte.size());
}

QString InverserChaine(const QString &ATexte) {
    QString r;
    r.reserve(ATexte.size());
    qsizetype p = ATexte.size();
    while (p >= 1) {
        const qsizetype largeur = EstPaire(ATexte, p - 1) ? 2 : 1;
        r += SousChaine(ATexte, p - largeur + 1, largeur);
        p -= largeur;
    }
    return r;
}

qsizetype NombreCaracteres(const QString &ATexte) {
    qsizetype n = 0;
    for (qsizetype p = 1; p <= ATexte.size(); p += LargeurCaractere(ATexte, p)) ++n;
    return n;
}

QString ChaineGaucheEnCaracteres(const QString &ATexte, qsizetype N) {
    return SousChaineEnCaracteres(ATexte, 1, N);
}

QString ChaineDroiteEnCaracteres(const QString &ATexte, qsizetype N) {
    if (N < 1) return {};
    const qsizetype total = NombreCaracteres(ATexte);
    return SousChaineEnCaracteres(ATexte, std::max<qsizetype>(total - N + 1, 1), N);
}

QString SousChaineEnCaracteres(const QString &ATexte, qsizetype ADebut, qsizetype N) {
    if (N < 1) return {};
    const qsizetype caractere = std::max<qsizetype>(ADebut, 1);
    const qsizetype debut = PositionCaractere(ATexte, caractere);
    const qsizetype fin = PositionCaractere(ATexte, Somme(caractere, N));
    return SousChaine(ATexte, debut, fin - debut);
}

QString PremiereLettreMajuscule(const QString &ATexte) {
    if (ATexte.isEmpty()) return ATexte;
    return MajusculeCaractere(ATexte[0]) + SousChaine(ATexte, 2, ATexte.size());
}

QString CompleterADroite(const QString &ATexte, qsizetype ALargeur) {
    return ATexte + RepeterChaine(QStringLiteral(" "), ALargeur - ATexte.size());
}

void AjouterAvecSeparateur(QString &ATexte, const QString &AAjout, const QString &ASeparateur) {
    if (!ATexte.isEmpty()) ATexte += ASeparateur;
    ATexte += AAjout;
}

void AjouterLigne(QString &ATexte, const QString &ALigne) {
    AjouterAvecSeparateur(ATexte, ALigne, QStringLiteral("\r\n"));
}

QString JoindreChaines(const QString &ASeparateur, const QStringList &ATableau) {
    return ATableau.join(ASeparateur);
}

QString OuiNon(bool AValeur) {
    return ChargerChaineRessourceTraduite(AValeur ? ChainesStd_RS_Oui : ChainesStd_RS_Non);
}

QString NormaliserSautsDeLigne(const QString &ATexte, TStyleSautDeLigne AStyle) {
    const QString saut = SautDeLigne(AStyle);
    QString r;
    r.reserve(ATexte.size());
    for (qsizetype p = 1; p <= ATexte.size(); ++p) {
        const QChar c = ATexte[p - 1];
        if (c == u'\r') {
            if (p < ATexte.size() && ATexte[p] == u'\n') ++p;
            r += saut;
        } else if (c == u'\n') {
            r += saut;
        } else {
            r += c;
        }
    }
    return r;
}

qsizetype NombreSautsDeLigne(const QString &ATexte, TStyleSautDeLigne AStyle) {
    return ATexte.count(SautDeLigne(AStyle));
}

QString EnvelopperTexte(const QString &ATexte, qsizetype ALargeur, TStyleSautDeLigne AStyle) {
    if (ALargeur < 1) return ATexte;
    const QString saut = SautDeLigne(AStyle);
    QString r;
    QString reste = ATexte;
    // The rest is handled as a whole text each time: a rest that fits keeps its breaks.
    while (reste.size() > ALargeur) {
        const qsizetype p = PositionDepuis(saut, reste, 1);
        if (p == 0) break;
        r += EnvelopperSansSaut(ChaineGauche(reste, p - 1), ALargeur, saut) + saut;
        reste = SousChaine(reste, p + saut.size(), reste.size());
    }
    return r + EnvelopperSansSaut(reste, ALargeur, saut);
}

QString RemplacerTout(const QString &ATexte, const QString &AAncien, const QString &ANouveau) {
    if (AAncien.isEmpty()) return ATexte;
    QString r = ATexte;
    return r.replace(AAncien, ANouveau);
}

QString RemplacerToutSansCasse(const QString &ATexte, const QString &AAncien,
                               const QString &ANouveau) {
    if (AAncien.isEmpty()) return ATexte;
    // The upper-case mapping keeps lengths, so positions found in it hold in ATexte.
    const QString texte = Majuscules(ATexte);
    const QString ancien = Majuscules(AAncien);
    QString r;
    qsizetype depart = 1;
    for (qsizetype p; (p = PositionDepuis(ancien, texte, depart)) > 0; depart = p + ancien.size())
        r += SousChaine(ATexte, depart, p - depart) + ANouveau;
    return r + SousChaine(ATexte, depart, ATexte.size());
}

void SupprimerCaracteres(QString &ATexte, const QString &ACaracteres) {
    ATexte.removeIf([&](QChar C) { return ACaracteres.contains(C); });
}

void RemplacerCaracteres(QString &ATexte, const QString &ACaracteres,
                         const QString &ARemplacement) {
    QString r;
    r.reserve(ATexte.size());
    for (QChar c : std::as_const(ATexte)) {
        if (ACaracteres.contains(c))
            r += ARemplacement;
        else
            r += c;
    }
    ATexte = r;
}

void GarderChiffres(QString &ATexte) {
    ATexte.removeIf([](QChar C) { return !EstChiffre(C); });
}

qsizetype SupprimerBlancsGauche(QString &ATexte) {
    qsizetype n = 0;
    while (n < ATexte.size() && EstBlanc(ATexte[n])) ++n;
    ATexte.remove(0, n);
    return n;
}

qsizetype SupprimerBlancsDroite(QString &ATexte) {
    qsizetype n = 0;
    while (n < ATexte.size() && EstBlanc(ATexte[ATexte.size() - 1 - n])) ++n;
    ATexte.chop(n);
    return n;
}

qsizetype SupprimerBlancs(QString &ATexte) {
    return SupprimerBlancsDroite(ATexte) + SupprimerBlancsGauche(ATexte);
}

QString ExtraireJusquA(QString &ATexte, QChar ASeparateur) {
    return ExtraireJusquAChaine(ATexte, QString(ASeparateur));
}

QString ExtraireJusquAChaine(QString &ATexte, const QString &ASeparateur) {
    const qsizetype p = PositionDepuis(ASeparateur, ATexte, 1);
    QString r;
    if (p == 0) {
        std::swap(r, ATexte);
        return r;
    }
    r = ChaineGauche(ATexte, p - 1);
    ATexte = SousChaine(ATexte, p + ASeparateur.size(), ATexte.size());
    return r;
}

QStringList DecouperSurCaracteres(const QString &ATexte, const QString &ADelimiteurs) {
    QStringList r;
    if (ATexte.isEmpty()) return r;
    QString morceau;
    for (QChar c : ATexte) {
        if (ADelimiteurs.contains(c))
            r.append(std::exchange(morceau, QString()));
        else
            morceau += c;
    }
    r.append(morceau);
    return r;
}

QStringList DecouperSurChaine(const QString &ATexte, const QString &ASeparateur, qsizetype AMax) {
    QStringList r;
    if (AMax == 0 || ATexte.isEmpty()) return r;
    qsizetype depart = 1;
    for (;;) {
        const qsizetype p = r.size() + 1 == AMax ? 0 : PositionDepuis(ASeparateur, ATexte, depart);
        if (p == 0) {
            r.append(SousChaine(ATexte, depart, ATexte.size()));
            return r;
        }
        r.append(SousChaine(ATexte, depart, p - depart));
        depart = p + ASeparateur.size();
    }
}

QString JoindreChainesEchappees(const QStringList &ATableau, QChar ASeparateur,
                                QChar AEchappement) {
    QString r;
    for (const QString &element : ATableau) {
        for (QChar c : element) {
            if (c == ASeparateur || c == AEchappement) r += AEchappement;
            r += c;
        }
        r += ASeparateur;
    }
    return r;
}

QStringList DecouperChainesEchappees(const QString &ATexte, QChar ASeparateur, QChar AEchappement) {
    QStringList r;
    QString element;
    bool ouvert = false; // text read since the last separator
    for (qsizetype p = 1; p <= ATexte.size(); ++p) {
        const QChar c = ATexte[p - 1];
        if (c == ASeparateur) {
            r.append(std::exchange(element, QString()));
            ouvert = false;
            continue;
        }
        if (c == AEchappement) {
            ouvert = true;
            if (p == ATexte.size()) break;
            element += ATexte[p++];
        } else {
            element += c;
        }
        ouvert = true;
    }
    if (ouvert) throw Exception(ChargerChaineRessourceTraduite(Chaine_RS_TableauChainesMalForme));
    return r;
}

bool DecouperEnLignes(const QString &ATexte, qsizetype ALargeur, const QString &ASeparateurs,
                      QStringList *ALignes) {
    if (!ALignes) return false;
    QString texte = ATexte;
    SupprimerBlancs(texte);
    if (texte.isEmpty()) {
        ALignes->append(QString());
        return true;
    }
    const qsizetype largeur = std::max<qsizetype>(ALargeur, 1);
    bool resultat = true;
    // Words moved to the next line while looking for a beginning that fits.
    QString misDeCote;
    while (!texte.isEmpty()) {
        if (NombreCaracteres(texte) <= largeur) {
            ALignes->append(texte);
            texte = std::exchange(misDeCote, QString());
            continue;
        }
        qsizetype coupe = 0;
        for (qsizetype p = texte.size() - 1; p >= 1 && coupe == 0; --p)
            if (CaractereDans(texte[p - 1], ASeparateurs)) coupe = p;
        QString debut = ChaineGauche(texte, coupe);
        QString mot = SousChaine(texte, coupe + 1, texte.size());
        SupprimerBlancs(debut);
        SupprimerBlancs(mot);
        if (debut.isEmpty()) {
            // One word wider than a line: cut inside it.
            const QString ligne = ChaineGaucheEnCaracteres(texte, largeur);
            ALignes->append(ligne);
            texte = Suite(SousChaine(texte, ligne.size() + 1, texte.size()), misDeCote);
            misDeCote.clear();
            SupprimerBlancs(texte);
            resultat = false;
            continue;
        }
        if (mot.isEmpty()) return false;
        misDeCote = Suite(mot, misDeCote);
        if (NombreCaracteres(debut) <= largeur) {
            ALignes->append(debut);
            texte = std::exchange(misDeCote, QString());
        } else {
            texte = debut;
        }
    }
    return resultat;
}
