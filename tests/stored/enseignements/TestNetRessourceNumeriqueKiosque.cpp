/*
 * Checks the stored forms of a kiosk's digital resource over three layouts: before 27, from 27 to
 * 2017, and from 2017. The byte tests fix the order and width of the fields, and the reading tests
 * pass whole files through a base opened at the version of the layout. Ressources then lists the
 * rows that were kept, while Abandon runs one record through the converter to get the message that
 * a whole reading does not report. Abandon is called after the file is read, because finding a
 * duplicate depends on the rows already in the base.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetRessourceNumeriqueKiosque.h"

#include "school/enseignements/RessourceNumeriqueKiosque.h"

#include "data/net/NetXi.h"

#include <gtest/gtest.h>

namespace {

const QString Tag = QStringLiteral("RESSOURCENUMERIQUEKIOSQUE");

// The date is the eight bytes of the double as they lie in memory; QByteArray copies them, so
// nothing refers to the parameter after the return.
QByteArray OctetsDate(double ADate) {
    return QByteArray(reinterpret_cast<const char *>(&ADate), 8);
}

// The rows of a base as "UAI|Kiosque|IdRessource", in table order.
QStringList Ressources(const TBasesEcole &ABase) {
    // Besides listing the rows, this expects every deletion and sending date to be 0, so it suits
    // only rows read from a layout without dates.
    QStringList r;
    TXiRessourceNumeriqueKiosque &t = *ABase.Base->XiRessourceNumeriqueKiosque;
    for (const uint32_t n : t.TousLesNumeros()) {
        const TypeRessourceNumeriqueKiosque &k = *t.GetArticleExistant(n);
        r.append(k.UAI + u'|' + k.Kiosque + u'|' + k.IdRessource);
        EXPECT_EQ(k.DateSuppression, 0);
        EXPECT_EQ(k.DateEnvoiAttribution, 0);
    }
    return r;
}

// The message a layout's reading answers for ANet in the base ABase; empty when read.
template <class TForme, class TNet> QString Abandon(const TBasesEcole &ABase, const TNet &ANet) {
    // The cast also checks the version: it gives null if the base uses another layout for this
    // table. An ASSERT cannot be used in a function that returns a value, hence the explicit
    // return with a text no case expects.
    auto *forme = dynamic_cast<TForme *>(ABase.Net->Table(Tag));
    EXPECT_NE(forme, nullptr);
    if (!forme) return QStringLiteral("pas de forme");
    // The record is placed straight in the converter's buffer, with no file around it, so the
    // error comes back in e instead of being absorbed by the reading of a table.
    forme->TamponNet() = ANet;
    TypeRessourceNumeriqueKiosque a{};
    TPtr<IErreur> e;
    forme->ConvertirTamponDepuisNet(e, &a, 0);
    if (!e) return {};
    // Any error is not enough: it must be of the kind that abandons the one article, which is why
    // the other rows are still read.
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(e.get()));
    return e->GetMessage();
}

} // namespace

TEST(NetRessourceNumeriqueKiosque, OctetsDeLEnregistrement) {
    const TypeNetRessourceNumeriqueKiosque k{
        7, QStringLiteral("R"), QStringLiteral("U"), QStringLiteral("K"), 45000.5, 45001, 45002.25};
    const QByteArray attendu = OctetsU32(7) + OctetsChaine(QStringLiteral("R")) +
                               OctetsChaine(QStringLiteral("U")) +
                               OctetsChaine(QStringLiteral("K")) + OctetsDate(45000.5) +
                               OctetsDate(45001) + OctetsDate(45002.25);
    EXPECT_EQ(OctetsEnregistrement(k).toHex().toStdString(), attendu.toHex().toStdString());
    // The older layouts end with the profile's byte.
    const TypeNetRessourceNumeriqueKiosqueAvant27 a{7, QStringLiteral("U#R"), QStringLiteral("K"),
                                                    EP_PersonnelCollectiviteTerritoriale};
    // The profile takes a single byte, 8 for this one; the record is the identifier, two strings
    // and that byte, with no dates.
    EXPECT_EQ(OctetsEnregistrement(a).toHex().toStdString(),
              (OctetsU32(7) + OctetsChaine(QStringLiteral("U#R")) +
               OctetsChaine(QStringLiteral("K")) + QByteArray(1, '\x08'))
                  .toHex()
                  .toStdString());
}

TEST(NetRessourceNumeriqueKiosque, AllerRetour) {
    TBasesEcole b;
    b.Base->XiRessourceNumeriqueKiosque->Creer(
        TypeRessourceNumeriqueKiosque{0, QStringLiteral("MAN-42"), QStringLiteral("0123456A"),
                                      QStringLiteral("Kiosque 😀"), 45000.5, 45001.75, 45002});
    // The identifier differs from the first only in case, and both rows must come back: MAN-42 and
    // man-42 are two resources.
    b.Base->XiRessourceNumeriqueKiosque->Creer(
        TypeRessourceNumeriqueKiosque{0, QStringLiteral("man-42"), QStringLiteral("0123456A"),
                                      QStringLiteral("Kiosque 😀"), 0, 0, 0});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// Stored from 26: a base of 25 has no such element.
TEST(NetRessourceNumeriqueKiosque, VersionMinimale) {
    // The temporary base lives until the end of the full expression, so the pointer is compared
    // while its table still exists.
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(Tag), nullptr);
    EXPECT_NE(TBasesEcole(false, {26, 0, 0, 0}).Net->Table(Tag), nullptr);
}

// Below 27, the establishment is split off the identifier; of two rows of one resource (one
// per profile) the first stays; an identifier of one part or three is dropped. The table's
// other rows are read.
TEST(NetRessourceNumeriqueKiosque, AvantVingtSept) {
    using R = TypeNetRessourceNumeriqueKiosqueAvant27;
    // Rows 1, 5 and 6 are kept: 2 repeats 1 with another profile, 3 has no separator, 4 has two,
    // and 6 differs from 1 by its kiosk. The report stays empty although three rows are dropped.
    const QList<R> lignes{
        R{1, QStringLiteral("0123456A#MAN-42"), QStringLiteral("K"), EP_Eleve},
        R{2, QStringLiteral("0123456A#MAN-42"), QStringLiteral("K"), EP_Professeur},
        R{3, QStringLiteral("MAN-43"), QStringLiteral("K"), EP_Eleve},
        R{4, QStringLiteral("A#B#C"), QStringLiteral("K"), EP_Eleve},
        R{5, QStringLiteral(" 0123456A #MAN 44"), QStringLiteral("K"), EP_Eleve},
        R{6, QStringLiteral("0123456A#MAN-42"), QStringLiteral("L"), EP_Eleve},
    };
    TBasesEcole cible(false, {26, 0, 0, 0});
    EXPECT_EQ(cible.Lire(FichierAncien<R>(Tag, lignes)), QString());
    // The spaces around the establishment in row 5 are kept: the identifier is split at the # and
    // not trimmed.
    EXPECT_EQ(Ressources(cible), (QStringList{u"0123456A|K|MAN-42"_qs, u" 0123456A |K|MAN 44"_qs,
                                              u"0123456A|L|MAN-42"_qs}));
    // These run against the base just filled: MAN-42 is refused because row 1 is there, and MAN-45
    // is accepted because it is new. A lone # is accepted too, as it splits into two parts, both
    // empty.
    const struct {
        QString identifiant;
        QString message;
    } cas[] = {
        {QStringLiteral("0123456A#MAN-42"), QStringLiteral("l'article existe déjà")},
        {QStringLiteral("MAN-43"),
         QStringLiteral("IdRessource n'est pas de la forme UAI#IdRessource")},
        {QStringLiteral("A#B#C"),
         QStringLiteral("IdRessource n'est pas de la forme UAI#IdRessource")},
        {QStringLiteral("#"), QString()},
        {QStringLiteral("0123456A#MAN-45"), QString()},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Abandon<TNetRessourceNumeriqueKiosqueAvant27>(
                      cible, R{9, c.identifiant, QStringLiteral("K"), EP_Eleve}),
                  c.message)
            << c.identifiant.toStdString();
}

// From 27 to 2017: the fields as they are, the profile left, the second row of one resource
// dropped; the dates are 0.
TEST(NetRessourceNumeriqueKiosque, AvantDeuxMilleDixSept) {
    using R = TypeNetRessourceNumeriqueKiosqueAvant2017;
    // Row 2 repeats row 1 with another profile and is dropped; row 3 has another establishment and
    // stays. In row 4 the # is ordinary text, since the establishment now has its own field.
    const QList<R> lignes{
        R{1, QStringLiteral("MAN-42"), QStringLiteral("0123456A"), QStringLiteral("K"), EP_Eleve},
        R{2, QStringLiteral("MAN-42"), QStringLiteral("0123456A"), QStringLiteral("K"),
          EP_Direction},
        R{3, QStringLiteral("MAN-42"), QStringLiteral("0123456B"), QStringLiteral("K"), EP_Eleve},
        R{4, QStringLiteral("A#B"), QStringLiteral("0123456A"), QStringLiteral("K"), EP_Eleve},
    };
    TBasesEcole cible(false, {27, 0, 0, 0});
    EXPECT_EQ(cible.Lire(FichierAncien<R>(Tag, lignes)), QString());
    EXPECT_EQ(Ressources(cible), (QStringList{u"0123456A|K|MAN-42"_qs, u"0123456B|K|MAN-42"_qs,
                                              u"0123456A|K|A#B"_qs}));
    EXPECT_EQ(Abandon<TNetRessourceNumeriqueKiosqueAvant2017>(
                  cible, R{9, QStringLiteral("MAN-42"), QStringLiteral("0123456B"),
                           QStringLiteral("K"), EP_Eleve}),
              QStringLiteral("l'article existe déjà"));
    // From 2017 the table must be of the current layout's class, so a successful cast is tested
    // rather than a non-null table alone.
    EXPECT_EQ(dynamic_cast<TNetRessourceNumeriqueKiosque *>(
                  TBasesEcole(false, {2017, 0, 0, 0}).Net->Table(Tag)) != nullptr,
              true);
}
