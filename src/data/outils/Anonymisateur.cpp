/*
 * Replaces names, addresses, phone numbers and web addresses in place, through adapters, and keeps
 * a log. AnonymiserBase treats the people tables, the other named tables and the contact details
 * in that order. People go in three passes: collect and mark the names, swap the marked ones,
 * finalise the rows. The two name pools and the log are shared state, emptied and refilled at each
 * run. Other names and address lines go through VersionAleatoire, phones and web addresses through
 * loops of their own.
 */
#include "data/outils/Anonymisateur.h"

#include "core/socle/Format.h"

#include <algorithm>

namespace {

// The two sets share out the 26 letters, y as a vowel. VersionAleatoire draws with their lengths,
// 6 and 20, as bounds, so a change here must change those.
const QString VOYELLES = QStringLiteral("aeiouy");
const QString CONSONNES = QStringLiteral("bcdfghjklmnpqrstvwxz");

bool EstMinusculeAscii(QChar C) { return C >= u'a' && C <= u'z'; }
bool EstChiffre(QChar C) { return C >= u'0' && C <= u'9'; }

// Strips every leading mark, so names left marked by a stopped run don't gather a second one.
QString SansMarqueurs(QString ATexte) {
    qsizetype n = 0;
    while (n < ATexte.size() && ATexte[n] == TAnonymisateur::Marqueur) ++n;
    return ATexte.remove(0, n);
}

QString NormaliserPrenom(const QString &APrenom) {
    QString p = APrenom.toLower();
    if (!p.isEmpty() && EstMinusculeAscii(p[0])) p[0] = p[0].toUpper();
    return p;
}

// The sorted pool, case ignored, each name once.
void AjouterAuPool(QStringList &APool, const QString &ANom) {
    const auto inf = [](const QString &A, const QString &B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    };
    // The binary search needs the list already sorted by this same comparison; inserting at the
    // found place keeps it so.
    const auto it = std::lower_bound(APool.begin(), APool.end(), ANom, inf);
    if (it == APool.end() || it->compare(ANom, Qt::CaseInsensitive) != 0) APool.insert(it, ANom);
}

QString Marquer(const QString &ANom) { return QString(TAnonymisateur::Marqueur) + ANom; }

} // namespace

QString TAnonymisateurUtils::VersionAleatoire(const QString &AChaine, bool AUniquementLesChiffres,
                                              bool APreserverPremierMot,
                                              const TypeAleatoire &AAleatoire) {
    QString travail = AChaine;
    if (!AUniquementLesChiffres) {
        // Through US-ASCII: one "?" per code unit that it lacks, so the length holds.
        for (QChar &c : travail)
            if (c.unicode() > 127) c = u'?';
        // With ASCII alone left, lower case keeps the length, so travail, r and AChaine share one
        // index.
        travail = travail.toLower();
    }
    const qsizetype n = travail.size();
    qsizetype debut = 0;
    // Finds the end of the first run of letters. In "12 Rue des Lilas" it is index 6, so "12 rue"
    // is kept, in lower case.
    if (APreserverPremierMot && !AUniquementLesChiffres)
        for (qsizetype p = 1; p < n; ++p)
            if (EstMinusculeAscii(travail[p - 1]) && !EstMinusculeAscii(travail[p])) {
                debut = p;
                break;
            }
    QString r = travail;
    qsizetype i = debut;
    while (i < n) {
        const QChar c = travail[i];
        if (EstChiffre(c)) {
            r[i] = QChar(u'0' + char16_t(AAleatoire(10)));
            ++i;
            continue;
        }
        if (AUniquementLesChiffres) {
            ++i;
            continue;
        }
        qsizetype suivant = i + 1;
        if (VOYELLES.contains(c))
            r[i] = VOYELLES[AAleatoire(6)];
        else if (CONSONNES.contains(c))
            r[i] = CONSONNES[AAleatoire(20)];
        else {
            // A separator: a short word after it ("de", "la") stays as it is.
            const qsizetype espace = travail.indexOf(u' ', i + 1);
            // Measured from the separator: in "rue des Lilas" the next space is 4 further on, so "
            // des" is skipped whole. A last word has no space after it and is randomised however
            // short.
            if (espace >= 0 && espace - i <= 4) suivant = espace;
        }
        // Case is read from the source text, as travail is all lower case by now.
        if (!EstMinusculeAscii(AChaine[i])) r[i] = r[i].toUpper();
        i = suivant;
    }
    return r;
}

TAnonymisateur::TAnonymisateur(std::function<void(bool)> ASetEstAnonymisee,
                               TypeAleatoire AAleatoire)
    : FSetEstAnonymisee(std::move(ASetEstAnonymisee)), FAleatoire(std::move(AAleatoire)) {}

void TAnonymisateur::AnonymiserBase(
    std::span<ITableNominativeAnonymisable *const> ATablesIndividus,
    std::span<ITableNominativeAnonymisable *const> AAutresTablesNominatives,
    ITableCoordonneesAnonymisable *ATableCoordonnees) {
    FTraces.clear();
    AnonymiserNomsEtPrenoms(ATablesIndividus);
    AnonymiserAutresTablesNominatives(AAutresTablesNominatives);
    if (ATableCoordonnees) AnonymiserCoordonnees(*ATableCoordonnees);
    // Comes last: if an adapter raises, the base does not get its anonymised mark.
    if (FSetEstAnonymisee) FSetEstAnonymisee(true);
}

void TAnonymisateur::AnonymiserNomsEtPrenoms(
    std::span<ITableNominativeAnonymisable *const> ATables) {
    FListeDesNoms.clear();
    FListeDesPrenoms.clear();
    int32_t lignes = 0;
    for (ITableNominativeAnonymisable *t : ATables)
        for (const uint32_t a : t->DonnerArticles()) {
            if (const QString nom = SansMarqueurs(t->GetNom(a)); !nom.isEmpty()) {
                const QString normalise = nom.toUpper();
                AjouterAuPool(FListeDesNoms, normalise);
                // The mark tells names still to be replaced from the bare ones given out in the
                // second pass, so a row already renamed is passed over there.
                t->SetNom(a, Marquer(normalise));
            }
            if (const QString prenom = SansMarqueurs(t->GetPrenom(a)); !prenom.isEmpty()) {
                const QString normalise = NormaliserPrenom(prenom);
                AjouterAuPool(FListeDesPrenoms, normalise);
                t->SetPrenom(a, Marquer(normalise));
            }
            ++lignes;
        }
    FTraces.append(Format(QStringLiteral("%d noms propres différents sur un total de %d\r\n"),
                          int32_t(FListeDesNoms.size()), lignes));

    for (size_t k = 0; k < ATables.size(); ++k)
        for (const uint32_t a : ATables[k]->DonnerArticles()) {
            ITableNominativeAnonymisable *t = ATables[k];
            const QString s = t->GetNom(a);
            if (!FListeDesNoms.isEmpty() && s.startsWith(Marqueur)) {
                const QString ancien = SansMarqueurs(s);
                // At most ten draws: a pool of one name, or of names all equal to the former
                // one, must not loop.
                QString nouveau;
                for (int32_t essai = 1;; ++essai) {
                    nouveau = FListeDesNoms[Aleatoire(FListeDesNoms.size())];
                    // With A, B and C, A may take B and B take A; C is then alone in the pool and
                    // keeps its own name.
                    if (FListeDesNoms.size() == 1 ||
                        nouveau.compare(ancien, Qt::CaseInsensitive) != 0 || essai == 10)
                        break;
                }
                t->SetNom(a, nouveau);
                // Row a was renamed just before the search for s, so it is not found again; fois
                // counts it from the start.
                int32_t fois = 1;
                // Tables before k have already been walked, so the search starts at the current
                // one.
                for (size_t u = k; u < ATables.size(); ++u)
                    for (const uint32_t b : ATables[u]->DonnerArticlesDeNom(s)) {
                        ATables[u]->SetNom(b, nouveau);
                        ++fois;
                    }
                FTraces.append(
                    QStringLiteral("%1 -> %2 %3")
                        .arg(ancien, 25)
                        .arg(nouveau, 25)
                        .arg(fois > 1 ? QStringLiteral("(%1 fois)").arg(fois) : QString()));
                // A name leaves the pool once given out, so two former surnames do not merge into
                // one.
                FListeDesNoms.removeAll(nouveau);
            }
            // First names stay in the pool: each row draws for itself, and rows that shared one
            // may differ afterwards.
            if (!FListeDesPrenoms.isEmpty() && t->GetPrenom(a).startsWith(Marqueur))
                t->SetPrenom(a, FListeDesPrenoms[Aleatoire(FListeDesPrenoms.size())]);
        }

    // A pass of its own, because a row's surname can be replaced while another row or table is
    // being treated.
    for (ITableNominativeAnonymisable *t : ATables)
        for (const uint32_t a : t->DonnerArticles()) t->Finaliser(a);
}

void TAnonymisateur::AnonymiserAutresTablesNominatives(
    std::span<ITableNominativeAnonymisable *const> ATables) {
    FTraces.append(QStringLiteral("\r\nAnonymisation des établissements et entreprises :\r\n"));
    for (ITableNominativeAnonymisable *t : ATables)
        for (const uint32_t a : t->DonnerArticles()) {
            const QString ancien = t->GetNom(a);
            const QString nouveau =
                TAnonymisateurUtils::VersionAleatoire(ancien, false, false, FAleatoire);
            FTraces.append(QStringLiteral("%1 -> %2").arg(ancien, nouveau));
            t->SetNom(a, nouveau);
            t->Finaliser(a);
        }
}

void TAnonymisateur::AnonymiserCoordonnees(ITableCoordonneesAnonymisable &ATable) {
    FTraces.append(QStringLiteral("\r\nAnonymisation des coordonnées :\r\n"));
    // "https" must stand before "http": the first match wins, and the leftover s would otherwise
    // join the letters to shuffle.
    static const QString ignores[] = {QStringLiteral("https"), QStringLiteral("http"),
                                      QStringLiteral("www."), QStringLiteral(".com"),
                                      QStringLiteral(".fr")};
    for (const uint32_t a : ATable.DonnerArticles()) {
        QStringList adresses = ATable.GetAdresses(a);
        for (qsizetype k = 0; k < adresses.size(); ++k)
            if (!adresses[k].isEmpty())
                adresses[k] =
                    TAnonymisateurUtils::VersionAleatoire(adresses[k], false, k == 0, FAleatoire);
        ATable.SetAdresses(a, adresses);

        QStringList telephones = ATable.GetTelephones(a);
        for (QString &tel : telephones) {
            // Written from the last digit backwards, over eight digits at most. A draw of 123456
            // gives "12345699" and turns "01 23 45 67 89" into "01 99 65 43 21": spacing and
            // leading digits stay.
            QString chiffres = QStringLiteral("%1").arg(Aleatoire(1000000), 6, 10, QChar(u'0')) +
                               QStringLiteral("99");
            const QString ancien = tel;
            for (qsizetype p = tel.size() - 1; p >= 0 && !chiffres.isEmpty(); --p)
                if (EstChiffre(tel[p])) {
                    tel[p] = chiffres[0];
                    chiffres.remove(0, 1);
                }
            if (tel != ancien)
                FTraces.append(QStringLiteral("%1 -> %2").arg(ancien, 15).arg(tel, 15));
        }
        ATable.SetTelephones(a, telephones);

        const QString site = ATable.GetSiteInternet(a);
        if (site.isEmpty()) continue;
        // The skipped parts are found in the address as read, so that both scans meet the
        // same letters and the pool never runs dry.
        const QString bas = site.toLower();
        QString nouveau = bas;
        QString pool;
        for (int32_t passe = 0; passe < 2; ++passe)
            for (qsizetype p = 0; p < nouveau.size();) {
                const QString *saut =
                    std::find_if(std::begin(ignores), std::end(ignores), [&](const QString &I) {
                        return QStringView(bas).mid(p).startsWith(I);
                    });
                if (saut != std::end(ignores)) {
                    p += saut->size();
                    continue;
                }
                if (EstMinusculeAscii(bas[p])) {
                    if (passe == 0)
                        pool.append(bas[p]);
                    else {
                        const uint32_t k = Aleatoire(pool.size());
                        nouveau[p] = pool[k];
                        pool.remove(k, 1);
                    }
                }
                ++p;
            }
        FTraces.append(QStringLiteral("%1 -> %2").arg(site, nouveau));
        ATable.SetSiteInternet(a, nouveau);
    }
}
