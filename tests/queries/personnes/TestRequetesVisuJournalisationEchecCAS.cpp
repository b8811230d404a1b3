/*
 * Checks that a failed CAS login is kept to a bounded length and cannot inject markup into the
 * HTML line built from it. Failures are inserted through the journal table and read back both as
 * plain text and as HTML. Linked disciplines are appended to that line.
 */
#include "queries/personnes/RequetesVisuJournalisationEchecCAS.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A login as a server sent it: bounded, written as text and escaped in HTML, with the
// message and disciplines escaped too.
TEST(RequetesVisuJournalisationEchecCAS, IdentifiantBorneEtEchappe) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiJournalisationEchecCAS &J = *base->XiJournalisationEchecCAS;
    TRequetesVisuJournalisationEchecCAS &V = *base->RequetesVisuJournalisationEchecCAS;
    const auto echec = [&](const QString &ALogin, const QString &AMessage) {
        TypeJournalisationEchecCASCP r;
        J.ValeursParDefautDe(r);
        r.IdentifiantCAS = TypeLoginChiffre::Create(ALogin);
        r.MessageErreur = AMessage;
        return J.Creer(r);
    };
    // The expected HTML replaces <, > and & but leaves the double quotes as they are.
    const QString balise = u"<script>alert(\"x\")</script>&"_s;
    const uint32_t a = echec(balise, u"<b>refusé</b>"_s);
    EXPECT_EQ(V.StrIdentifiant(a), balise);
    EXPECT_EQ(V.StrEchecHtml(a), u"<b>&lt;script&gt;alert(\"x\")&lt;/script&gt;&amp;</b> : "
                                 u"&lt;b&gt;refusé&lt;/b&gt;"_s);

    // 102,400 characters, each of which needs escaping.
    const QString enorme = QString(100 * 1024, u'<');
    const uint32_t b = echec(enorme, QString());
    EXPECT_EQ(V.StrIdentifiant(b).size(), LongueurMaxIdentifiantCAS);
    const QString html = V.StrEchecHtml(b);
    // Skips the 3 characters of "<b>" and the 4 of "</b>". With an empty message nothing may
    // follow the closing tag, or this slice would still contain a "<".
    EXPECT_FALSE(html.mid(3, html.size() - 7).contains(u'<'));
    // One entity per kept character: the length limit applies to the raw login, not to its longer
    // escaped form.
    EXPECT_EQ(html.count(u"&lt;"_s), LongueurMaxIdentifiantCAS);

    TypeDiscipline d{};
    d.Nom = u"L0100"_s;
    d.Libelle = u"Lettres & <arts>"_s;
    // The link is added after the failure was first rendered, so the next call has to pick it up.
    base->XiRelationJournalisationEchecCASDiscipline->Creer({0, a, base->XiDiscipline->Creer(d)});
    EXPECT_TRUE(V.StrEchecHtml(a).endsWith(u" - Lettres &amp; &lt;arts&gt;"_s));
    EXPECT_EQ(V.StrEchecHtml(999), QString());
    EXPECT_EQ(V.StrIdentifiant(999), QString());
}
