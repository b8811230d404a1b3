/*
 * Pins down the helpers that move one typed value or child element between a variable and an XML
 * element. The first flag of the LectureEcriture helpers gives the direction, true to write and
 * false to read, so one call shape is checked both ways. The tests go from defaults, through the
 * texts accepted and the exact error messages, to finding or creating a child.
 */
#include "services/infobase/AttributsInfoBase.h"

#include "services/infobase/DocumentsInfoBaseEssai.h"
#include "services/infobase/ErreursInfoBase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A value equal to its default is written only when forced; an absent attribute reads as the
// default, or leaves the value when forced.
TEST(AttributsInfoBase, DefautsEtForcage) {
    // One element serves the whole test, so each block uses attribute names of its own.
    TPtr<IElementXml> e = ElementEssai(u"<E/>"_s);
    uint32_t c = 5;
    // The result is true although 5 equals the default and nothing is written, so it does not tell
    // whether the attribute was set.
    EXPECT_TRUE(LectureEcritureCardinal(true, u"c"_s, e, c, 5, false));
    EXPECT_FALSE(e->hasAttribute(u"c"_s));
    EXPECT_TRUE(LectureEcritureCardinal(true, u"c"_s, e, c, 5, true));
    EXPECT_EQ(e->getAttribute(u"c"_s), u"5"_s);

    int32_t i = 7;
    EXPECT_FALSE(LectureEcritureInteger(false, u"absent"_s, e, i, -1, false));
    EXPECT_EQ(i, -1);
    i = 7;
    EXPECT_FALSE(LectureEcritureInteger(false, u"absent"_s, e, i, -1, true));
    EXPECT_EQ(i, 7);

    TypeEnsembleCardinal vide;
    LectureEcritureEnsemble(true, u"s"_s, e, vide, 100);
    EXPECT_FALSE(e->hasAttribute(u"s"_s));
    TypeEnsembleCardinal plein{1};
    // The empty set above was not written, so s is absent here. A set takes no default: it is
    // emptied, from one member to none.
    EXPECT_FALSE(LectureEcritureEnsemble(false, u"s"_s, e, plein, 100));
    EXPECT_EQ(plein.Count(), 0);

    TEnsemblesCardinal tableau = {{1}};
    // An array of sets behaves otherwise: when its attribute is absent it keeps its content, here
    // one set.
    EXPECT_FALSE(LectureEcritureEnsembles(false, u"t"_s, e, tableau, 10, 10));
    EXPECT_EQ(tableau.size(), 1);
    tableau.clear();
    LectureEcritureEnsembles(true, u"t"_s, e, tableau, 10, 10);
    // An empty array is still written, as an empty attribute. A null QString equals an empty one,
    // while a missing attribute would give the marker and fail.
    EXPECT_EQ(AttributOuAbsent(e, u"t"_s), QString());

    TypeDomaine d = DomainePlein;
    LectureEcritureDomaine(true, u"d"_s, e, d, DomainePlein, false);
    EXPECT_FALSE(e->hasAttribute(u"d"_s));
    // The run 1, 2, 3 is written as 1..3 and the lone 7 as itself.
    d = TypeDomaine::FromArray({1, 2, 3, 7});
    LectureEcritureDomaine(true, u"d"_s, e, d, DomainePlein, false);
    EXPECT_EQ(e->getAttribute(u"d"_s), u"[1..3,7]"_s);
}

// Values read: booleans in any case or as numbers; numbers strictly decimal with their range
// checked; a refusal names the element, its line and the attribute.
TEST(AttributsInfoBase, Conversions) {
    struct Cas {
        QString Texte;
        bool Ok;
        bool Valeur;
    };
    for (const Cas &c : {Cas{u"true"_s, true, true},
                         {u"FALSE"_s, true, false},
                         {u"True"_s, true, true},
                         {u"0"_s, true, false},
                         {u"-3"_s, true, true},
                         {u"oui"_s, false, false},
                         {u""_s, false, false}}) {
        TPtr<IElementXml> e = ElementEssai(u"<E b=\"%1\"/>"_s.arg(c.Texte));
        // Starting from the opposite value shows up a read that changes nothing: for FALSE, b
        // starts true and must end false.
        bool b = !c.Valeur;
        if (c.Ok) {
            LectureEcritureBoolean(false, u"b"_s, e, b, false, false);
            EXPECT_EQ(b, c.Valeur) << c.Texte.toStdString();
        } else {
            // An attribute that is present but empty is refused just like an unknown word; it does
            // not count as absent.
            EXPECT_THROW(LectureEcritureBoolean(false, u"b"_s, e, b, false, false),
                         EInfoBaseInvalide)
                << c.Texte.toStdString();
        }
    }

    struct CasNombre {
        QString Texte;
        bool OkCardinal;
        bool OkInteger;
    };
    // The texts sit on the limits of both types: 4294967295 is the largest uint32_t, and
    // 2147483648 is one above the largest int32_t, so only the cardinal takes it. The long row of
    // nines exceeds even 64 bits.
    for (const CasNombre &c : {CasNombre{u"4294967295"_s, true, false},
                               {u"4294967296"_s, false, false},
                               {u"-1"_s, false, true},
                               {u"-2147483648"_s, false, true},
                               {u"2147483648"_s, true, false},
                               {u"12a"_s, false, false},
                               {u" 1"_s, false, false},
                               {u"99999999999999999999999"_s, false, false}}) {
        TPtr<IElementXml> e = ElementEssai(u"<E n=\"%1\"/>"_s.arg(c.Texte));
        uint32_t u = 0;
        int32_t i = 0;
        if (c.OkCardinal)
            EXPECT_NO_THROW(LectureEcritureCardinal(false, u"n"_s, e, u, 0, false))
                << c.Texte.toStdString();
        else
            EXPECT_THROW(LectureEcritureCardinal(false, u"n"_s, e, u, 0, false), EInfoBaseInvalide)
                << c.Texte.toStdString();
        if (c.OkInteger)
            EXPECT_NO_THROW(LectureEcritureInteger(false, u"n"_s, e, i, 0, false))
                << c.Texte.toStdString();
        else
            EXPECT_THROW(LectureEcritureInteger(false, u"n"_s, e, i, 0, false), EInfoBaseInvalide)
                << c.Texte.toStdString();
    }

    TPtr<IElementXml> racine = ElementEssai(u"<R>\n\n<Trajet site2=\"x\"/></R>"_s);
    TPtr<IElementXml> trajet;
    NoeudFils(trajet, false, false, u"Trajet"_s, racine);
    ASSERT_TRUE(trajet);
    try {
        LireCardinalRequis(trajet, u"site2"_s);
        // Reached only when nothing was thrown. The try block is used because the message is
        // checked as well as the type.
        FAIL();
    } catch (const EInfoBaseInvalide &e) {
        EXPECT_EQ(e.Message(),
                  u"Document InfoBase invalide : élément Trajet ligne 3 : attribut site2 "
                  u"« x » n'est pas un nombre"_s);
    }
    try {
        // A required attribute has no default to fall back on, so its absence throws too, with a
        // message of its own.
        LireCardinalRequis(trajet, u"site1"_s);
        FAIL();
    } catch (const EInfoBaseInvalide &e) {
        EXPECT_EQ(e.Message(),
                  u"Document InfoBase invalide : élément Trajet ligne 3 : attribut site1 absent"_s);
    }
}

TEST(AttributsInfoBase, NoeudFils) {
    TPtr<IElementXml> racine = ElementEssai(u"<R><A n=\"1\"/><B/><A n=\"2\"/></R>"_s);
    TPtr<IElementXml> fils;
    NoeudFils(fils, false, false, u"A"_s, racine);
    ASSERT_TRUE(fils);
    EXPECT_EQ(fils->getAttribute(u"n"_s), u"1"_s);
    // fils still holds the first A, so this also shows that a failed search resets it to null.
    NoeudFils(fils, false, false, u"C"_s, racine);
    EXPECT_FALSE(fils);
    NoeudFils(fils, true, false, u"C"_s, racine);
    EXPECT_FALSE(fils);
    // Only both flags together create the missing child, and it is added after the existing ones.
    NoeudFils(fils, true, true, u"C"_s, racine);
    ASSERT_TRUE(fils);
    EXPECT_EQ(racine->lastChild()->nodeName(), u"C"_s);
}
