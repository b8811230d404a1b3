#include "queries/communication/RequetesVisuMessagerie.h"

#include "school/communication/MessagerieEssai.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/dates/Times.h"
#include "core/dates/UtilitaireDate.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TMessagerieVisuEssai : TMessagerieEssai {
    TRequetesVisuMessagerie &V = *Base->RequetesVisuMessagerie;

    uint32_t Ecrire(uint32_t AEmetteur, TypeGenreIndividuAuteur AGenre, const QString &AObjet,
                    const QString &AContenu, TDateTime AEnvoi = 45000) {
        const uint32_t m = Message(AEmetteur, AGenre, AEnvoi);
        TypeMessage r = M.GetExistant(m);
        r.Objet = AObjet;
        r.Contenu = AContenu;
        M.Modifier(m, r);
        Possession(m, AEmetteur, AGenre, RIM_Emetteur);
        return m;
    }
};
} // namespace

// Markup in a subject, a name, a label and a content never reaches a fragment as markup: row
// texts are escaped, parents' plain text too, and stored HTML shows as its words.
TEST_F(TMessagerieVisuEssai, TextesEchappes) {
    const uint32_t prof = Professeur(u"<script>&"_s);
    const uint32_t parent = Responsable(u"Du<b>pont"_s);
    const uint32_t m = Ecrire(prof, GIA_Professeur, u"<script>alert(1)</script> & co"_s,
                              u"<p>Bonjour &amp; <script>alert(2)</script>merci</p>"_s);
    const uint32_t p = Possession(m, parent, GIA_Responsable);
    const uint32_t tag = Etiquette(u"<i>Urgent</i>"_s);
    TypeEtiquetteMessage e = E.GetExistant(tag);
    e.Abreviation = u"<U&"_s;
    E.Modifier(tag, e);
    Etiqueter(p, tag);
    const QString fragments[] = {
        V.StrHtmlCadreMessage(p, m, {}, V.StrHtmlLegendeMessage(m, 0, GIA_Eleve, {}, {}, true, {}),
                              true, 0, 0, u"0"_s, u"0"_s),
        V.StrHtmlEnteteDiscussion(m, true),
        V.StrHtmlApercuMessage(m, u"icone\"x"_s, {}),
        V.StrHtmlIndividu(prof, GIA_Professeur),
        V.StrHtmlEtiquettesMessage(p),
    };
    for (const QString &f : fragments) {
        EXPECT_FALSE(f.contains(u"<script"_s)) << f.toStdString();
        EXPECT_FALSE(f.contains(u"<b>"_s)) << f.toStdString();
        EXPECT_FALSE(f.contains(u"<i>"_s)) << f.toStdString();
        EXPECT_FALSE(f.contains(u"<U"_s)) << f.toStdString();
    }
    EXPECT_TRUE(fragments[0].contains(u"&lt;script&gt;alert(1)&lt;/script&gt; &amp; co"_s));
    EXPECT_TRUE(fragments[0].contains(u"Bonjour &amp; alert(2)merci"_s))
        << fragments[0].toStdString();
    EXPECT_TRUE(fragments[3].contains(u"&lt;script&gt;&amp;"_s));
    EXPECT_TRUE(fragments[4].contains(u"title=\"&lt;i&gt;Urgent&lt;/i&gt;\""_s));
    EXPECT_TRUE(fragments[4].contains(u"&nbsp;&lt;U&amp;&nbsp;"_s));
    const uint32_t deParent = Ecrire(parent, GIA_Responsable, u"Question"_s, u"a <b> b"_s);
    EXPECT_EQ(V.StrHtmlContenuMessage(deParent),
              u"<pre style=\"font-family: arial; \">a &lt;b&gt; b</pre>"_s);
    // Folders are never shown as tags.
    EXPECT_EQ(V.StrHtmlEtiquette(Etiquette(u"Reçus"_s, OCEM_Pre_Reception)), QString());
}

// A forwarding loop and a reply loop, as a damaged file may hold, end; a reply to a forward
// takes the forwarded subject.
TEST_F(TMessagerieVisuEssai, BouclesDeTransfertsEtDeReponses) {
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t a = Ecrire(prof, GIA_Professeur, u"Sortie"_s, u"A"_s, 45001);
    const uint32_t b = Ecrire(prof, GIA_Professeur, u"Retour"_s, u"B"_s, 45002);
    Lien(a, b, LM_Transfert);
    Lien(b, a, LM_Transfert);
    const std::vector<uint32_t> transferes{a};
    const QString html = V.StrHtmlMessagesTransferes(transferes, prof, GIA_Professeur, 0, {}, {});
    EXPECT_TRUE(html.contains(u"1 message transféré"_s));
    EXPECT_TRUE(html.contains(u">A<"_s) || html.contains(u"A</div>"_s)) << html.toStdString();
    EXPECT_FALSE(V.StrObjetMessage(a).isEmpty());

    const uint32_t c = Ecrire(prof, GIA_Professeur, u"Question"_s, u"C"_s);
    const uint32_t d = Ecrire(prof, GIA_Professeur, u"Re"_s, u"D"_s);
    Lien(c, d, LM_Reponse);
    Lien(d, c, LM_Reponse);
    EXPECT_FALSE(V.StrObjetMessage(d).isEmpty());
    EXPECT_FALSE(V.StrHtmlEnteteDiscussion(c, false).isEmpty());

    const uint32_t source = Ecrire(prof, GIA_Professeur, u"Conseil"_s, u"E"_s);
    const uint32_t transfert = Ecrire(prof, GIA_Professeur, u"Fwd"_s, u"F"_s);
    const uint32_t reponse = Ecrire(prof, GIA_Professeur, u"Re: Fwd"_s, u"G"_s);
    Lien(source, transfert, LM_Transfert);
    Lien(transfert, reponse, LM_Reponse);
    EXPECT_EQ(V.StrObjetMessage(reponse), u"TR: Conseil"_s);
    EXPECT_EQ(V.StrObjetMessage(9999), QString());
}

// A report shows its warning instead of its content, with the address line only when the
// reported message kept one; the reporter's copy carries the notice.
TEST_F(TMessagerieVisuEssai, Signalements) {
    const uint32_t eleve = Eleve(u"Durand"_s);
    const uint32_t perso = Personnel(u"Petit"_s);
    const uint32_t signale = Ecrire(eleve, GIA_Eleve, u"Insulte"_s, u"..."_s);
    TypeMessage r = M.GetExistant(signale);
    r.IPEmetteur = u"10.0.0.7"_s;
    M.Modifier(signale, r);
    const uint32_t sansIP = Ecrire(eleve, GIA_Eleve, u"Autre"_s, u"..."_s);
    const uint32_t rapport = Ecrire(perso, GIA_Personnel, u"Signalement"_s, u"Texte"_s, 45010);
    const uint32_t rapport2 = Ecrire(perso, GIA_Personnel, u"Signalement"_s, u"Texte"_s);
    Lien(signale, rapport, LM_Signalement);
    Lien(sansIP, rapport2, LM_Signalement);
    EXPECT_EQ(
        V.StrHtmlContenuMessage(rapport),
        u"<div style=\"color: red;\">Un contenu inapproprié vous a été signalé</div>"
        u"<div style=\"color: red;\">Il a été envoyé à partir de l'adresse IP 10.0.0.7</div>"_s);
    EXPECT_EQ(V.StrHtmlContenuMessage(rapport2),
              u"<div style=\"color: red;\">Un contenu inapproprié vous a été signalé</div>"_s);
    const uint32_t copie = Possession(signale, perso, GIA_Personnel);
    EXPECT_TRUE(V.StrHtmlSignalement(copie).startsWith(
        u"<div style=\"color: red;\">Vous avez signalé au SPR un contenu inapproprié dans le "
        u"message ("_s));
    EXPECT_EQ(V.StrHtmlSignalement(Possession(signale, eleve, GIA_Eleve)), QString());
}

// A name past 40 characters is cut with "...", the whole name leading the tooltip; the
// sorted lists keep one line per surname and first names, in code-unit order.
TEST_F(TMessagerieVisuEssai, NomsEtListes) {
    const struct {
        int longueur;
        bool coupe;
    } cas[] = {{40, false}, {41, true}};
    for (const auto &c : cas) {
        // Without a civility, " P." follows the surname in the name format used.
        const QString nom(c.longueur - 3, u'N');
        const uint32_t p = Professeur(nom);
        const QString complet = V.StrNomIndividu(p, GIA_Professeur);
        ASSERT_EQ(complet.size(), c.longueur) << complet.toStdString();
        const QString html = V.StrHtmlIndividu(p, GIA_Professeur);
        EXPECT_EQ(html.contains(complet.left(40) + u"...</span>"_s), c.coupe) << html.toStdString();
        EXPECT_EQ(html.contains(u"title=\""_s + complet + u"\r\n"_s), c.coupe);
    }
    const uint32_t m = Message();
    Possession(m, Professeur(u"dupont"_s), GIA_Professeur);
    Possession(m, Professeur(u"Zola"_s), GIA_Professeur);
    // A staff member of the same surname and first name shares the teacher's key.
    TypePersonnel homonyme;
    Base->XiPersonnel->ValeursParDefautDe(homonyme);
    homonyme.Nom = u"Zola"_s;
    homonyme.Prenom = u"Paul"_s;
    homonyme.NumeroAuthentifiant = homonyme.NumeroAuthentifiantENT =
        Base->CreerAuthentifiant(u"zola"_s);
    Possession(m, Base->XiPersonnel->Creer(homonyme), GIA_Personnel);
    const QStringList noms = V.ListeNomsParticipants(m);
    ASSERT_EQ(noms.size(), 2);
    EXPECT_TRUE(noms[0].contains(u"Zola"_s));
    EXPECT_TRUE(noms[1].contains(u"dupont"_s));
    EXPECT_EQ(V.StrDestinataireUnique(m), QString());
}

// A parent answering a teacher's message reaches the teacher only when the teacher accepts
// parents and the parent may answer.
TEST_F(TMessagerieVisuEssai, DestinataireUniqueDeLaReponse) {
    const struct {
        bool accepteParents, interdit;
        bool nomme;
    } cas[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    int i = 0;
    for (const auto &c : cas) {
        TypeCanauxCommunication canaux;
        if (c.accepteParents) canaux.Inclure(CC_Responsable);
        const uint32_t prof = Professeur(u"Prof%1"_s.arg(++i), canaux);
        const uint32_t parent = Responsable(u"Parent%1"_s.arg(i), c.interdit);
        const uint32_t m = Ecrire(prof, GIA_Professeur, u"Objet"_s, u"Texte"_s);
        Possession(m, parent, GIA_Responsable);
        EXPECT_EQ(V.StrDestinataireUniqueReponse(m, parent, GIA_Responsable),
                  c.nomme ? V.StrNomIndividu(prof, GIA_Professeur) : QString())
            << i;
    }
}

// Past 100,000 characters a discussion stops after the box that passes them and says how
// many of the given copies were not shown, those naming no row included; all is shown when
// asked.
TEST_F(TMessagerieVisuEssai, DiscussionBornee) {
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t parent = Responsable(u"Durand"_s);
    std::vector<uint32_t> copies;
    for (int i = 0; i < 3; ++i) {
        const uint32_t m = Ecrire(prof, GIA_Professeur, u"Objet"_s, QString(60000, u'x'));
        copies.push_back(Possession(m, parent, GIA_Responsable));
        if (i == 0) copies.push_back(9999);
    }
    const QString borne =
        V.StrHtmlDiscussion(copies, false, parent, GIA_Responsable, 0, 0, 0, {}, {}, false);
    EXPECT_TRUE(
        borne.contains(u"Pour des raisons de performance, 2 messages n'ont pas été affichés"_s));
    EXPECT_TRUE(borne.contains(u"<a href=\"TOUTAFFICHER\">Afficher tous les messages</a>"_s));
    EXPECT_EQ(borne.count(u"<fieldset"_s), 2);
    const QString tout =
        V.StrHtmlDiscussion(copies, false, parent, GIA_Responsable, 0, 0, 0, {}, {}, true);
    EXPECT_FALSE(tout.contains(u"TOUTAFFICHER"_s));
    EXPECT_EQ(tout.count(u"<fieldset"_s), 3);
}

// A message of today shows its time alone, an old one its short date with the year, a draft
// its red marker and its creation date; the full form names the weekday, date and time.
TEST_F(TMessagerieVisuEssai, DatesDesMessages) {
    const TDateTime maintenant = Maintenant();
    EXPECT_EQ(V.StrDateHeureMessage(maintenant, false), TCustomTime::FormatHeure(maintenant));
    const TDateTime ancien = TMethodesCalendrier::EncoderDate(2001, 3, 9) + 0.5;
    EXPECT_EQ(V.StrDateHeureMessage(ancien, false),
              FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), ancien));
    EXPECT_EQ(V.StrDateHeureMessage(ancien, true),
              FormaterDate(u"ddd"_s, ancien) + u' ' +
                  FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), ancien) +
                  u" 12h00"_s);
    EXPECT_EQ(V.StrDateHeureMessage(0, true), QString());
    const uint32_t brouillon = Message(0, GIA_Administratif, ancien, SM_Brouillon);
    EXPECT_EQ(V.StrHtmlLegendeMessage(brouillon, 0, GIA_Administratif, {}, {}, true, u"!"_s),
              u"<span style=\"color: red;\">[Brouillon] </span>"_s +
                  V.StrDateHeureMessage(ancien, true) + u'!');
}
