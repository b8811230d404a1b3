/*
 * Checks the texts that tell who receives an agenda event, and when it takes place. The recipient
 * query D is called directly with lists of numbers, to test its limits, sorting and escaping. The
 * agenda query A starts from the number of an event or a council and finds the linked rows in the
 * base. The fixture's helpers write those rows, so an event must be created before its recipients
 * are attached, and the recipients before A is asked for a text.
 */
#include "queries/communication/RequetesVisuAgenda.h"
#include "queries/communication/RequetesVisuDestinataire.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "core/dates/Times.h"

#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Both references are taken from Base, which is ready by then: the parent fixture is constructed
// before the members declared here.
struct TDestinatairesEssai : TAnneeScolaireEssai {
    TRequetesVisuDestinataire &D = *Base->RequetesVisuDestinataire;
    TRequetesVisuAgenda &A = *Base->RequetesVisuAgenda;

    // Pupils named E01, E02, … so that their order is their number's.
    std::vector<uint32_t> Eleves(int ANombre) {
        std::vector<uint32_t> r;
        // Padding to two digits keeps the order of the names equal to that of the numbers;
        // unpadded, E10 would sort before E2.
        for (int i = 1; i <= ANombre; ++i)
            r.push_back(Base->CreerEleve(u"E%1"_s.arg(i, 2, 10, QChar(u'0')), u"X"_s));
        return r;
    }
    uint32_t Evenement(TDateTime ADebut, TDateTime AFin, bool ASansHoraire = false) {
        TypeInternetEvenement r;
        // Defaults go in first, so that the assignments below override them and the other fields
        // keep the table's own values.
        Base->XiInternetEvenement->ValeursParDefautDe(r);
        r.Titre = u"Sortie"_s;
        r.DateHeureDebut = ADebut;
        r.DateHeureFin = AFin;
        r.SansHoraire = ASansHoraire;
        return Base->XiInternetEvenement->Creer(r);
    }
    // AGenre says which people tied to the class are addressed, so one class can be given for its
    // pupils and another for its parents.
    void PourEntite(uint32_t AEvenement, uint32_t AClasse, TypeGenreInternetIndividu AGenre) {
        Base->XiInternetEvenementDestinataireEntite->Creer(TypeInternetEvenementDestinataireEntite{
            0, AEvenement, InternetEntite_Classe, AClasse, AGenre});
    }
    void PourIndividu(uint32_t AEvenement, TypeGenreInternetIndividu AGenre, uint32_t AIndividu) {
        // The empty braces zero the fields that are not set below.
        TypeInternetEvenementDestinataireIndividu r{};
        r.NumeroEvenement = AEvenement;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        Base->XiInternetEvenementDestinataireIndividu->Creer(r);
    }
};

// Builds the expected names from ADe to AA, both included: Noms(1, 3, ", ") gives "E01 X, E02 X,
// E03 X", where X is the second name Eleves gives its pupils.
QString Noms(int ADe, int AA, const QString &ASeparateur) {
    QStringList n;
    for (int i = ADe; i <= AA; ++i) n << u"E%1 X"_s.arg(i, 2, 10, QChar(u'0'));
    return n.join(ASeparateur);
}
} // namespace

// At most 20 names shown, up to 30 more in the tooltip: the list closes after the last name
// when it fits, else after the 50th with "...".
TEST_F(TDestinatairesEssai, IndividusBornes) {
    const std::vector<uint32_t> eleves = Eleves(60);
    const QString tete = u"<div><span style=\"font-weight: bold;\">Élèves : </span>"_s;
    // The cases sit on both sides of the limits, 20 names in the text and 30 in the tooltip. With
    // 25, E21 to E25 move to the tooltip. With 50, both are exactly full and nothing is cut. With
    // 51, E51 is dropped and a line "..." closes the tooltip. Names are parted by commas in the
    // text and by line breaks in the tooltip.
    const struct {
        int nombre;
        QString attendu;
    } cas[] = {
        {1, tete + Noms(1, 1, {}) + u".</div>"_s},
        {20, tete + Noms(1, 20, u", "_s) + u".</div>"_s},
        {25, tete + Noms(1, 20, u", "_s) + u", <span title=\""_s + Noms(21, 25, u"\r\n"_s) +
                 u"\">...</span></div>"_s},
        {50, tete + Noms(1, 20, u", "_s) + u", <span title=\""_s + Noms(21, 50, u"\r\n"_s) +
                 u"\">...</span></div>"_s},
        {51, tete + Noms(1, 20, u", "_s) + u", <span title=\""_s + Noms(21, 50, u"\r\n"_s) +
                 u"\r\n...\">...</span></div>"_s},
        {60, tete + Noms(1, 20, u", "_s) + u", <span title=\""_s + Noms(21, 50, u"\r\n"_s) +
                 u"\r\n...\">...</span></div>"_s},
    };
    // Starting 60 - nombre places into the reversed list skips the highest pupils: for 25 it skips
    // 35 and passes E25 down to E01.
    for (const auto &c : cas) {
        // Given in reverse: the names come sorted.
        std::vector<uint32_t> numeros(eleves.rbegin() + (60 - c.nombre), eleves.rend());
        EXPECT_EQ(D.StrIndividusDestinataires(30, 20, numeros, InternetIndividu_Eleve), c.attendu)
            << c.nombre;
    }
    // No recipient gives an empty string, not a heading with nothing after it.
    EXPECT_EQ(D.StrIndividusDestinataires(30, 20, {}, InternetIndividu_Eleve), QString());
    // A kind without title gives nothing.
    EXPECT_EQ(D.StrIndividusDestinataires(30, 20, eleves, InternetIndividu_ParentEleve), QString());
}

// Thousands of recipients stay a count and a bounded tooltip.
TEST_F(TDestinatairesEssai, MilliersDeClasses) {
    std::vector<uint32_t> classes;
    for (int i = 0; i < 5000; ++i)
        classes.push_back(Base->CreerClasse(u"C%1"_s.arg(i, 4, 10, QChar(u'0'))));
    const QString texte = D.StrEntitesDestinataires(30, classes, InternetEntite_Classe);
    EXPECT_TRUE(texte.endsWith(u"\r\n...\">5000 Classes</span>&nbsp;"_s))
        << texte.right(80).toStdString();
    // Thirty names are parted by 29 line breaks, and one more comes before the closing "...",
    // which makes 30.
    EXPECT_EQ(texte.count(u"\r\n"_s), 30);
    // The same class given twice counts once, so the text takes the form for a single class: its
    // name, with no count and no tooltip.
    EXPECT_EQ(D.StrEntitesDestinataires(30, std::vector<uint32_t>{classes[3], classes[3]},
                                        InternetEntite_Classe),
              u"<span>C0003</span>&nbsp;"_s);
    // Passed as C0001 then C0000, the classes come out in ascending order.
    EXPECT_EQ(D.StrEntitesDestinataires(30, std::vector<uint32_t>{classes[1], classes[0]},
                                        InternetEntite_Classe),
              u"<span title=\"C0000\r\nC0001\">2 Classes</span>&nbsp;"_s);
}

// Markup and ampersands of names come out escaped, in the text and inside tooltips, where the
// double quote is escaped too.
TEST_F(TDestinatairesEssai, NomsEchappes) {
    const uint32_t a = Base->CreerClasse(u"<script>&"_s);
    const uint32_t b = Base->CreerClasse(u"2\"B"_s);
    EXPECT_EQ(D.StrEntitesDestinataires(30, std::vector<uint32_t>{a}, InternetEntite_Classe),
              u"<span>&lt;script&gt;&amp;</span>&nbsp;"_s);
    EXPECT_EQ(D.StrEntitesDestinataires(30, std::vector<uint32_t>{a, b}, InternetEntite_Classe),
              u"<span title=\"&lt;script&gt;&amp;\r\n2&quot;B\">2 Classes</span>&nbsp;"_s);
    // Twenty-two pupils exceed the 20 shown by two, so those numbered 10 to 29 stay in the text
    // while 30 and 31 go to the tooltip.
    std::vector<uint32_t> eleves;
    for (int i = 0; i < 22; ++i)
        eleves.push_back(Base->CreerEleve(u"<b>\"%1"_s.arg(i + 10), u"&"_s));
    const QString texte = D.StrIndividusDestinataires(30, 20, eleves, InternetIndividu_Eleve);
    EXPECT_FALSE(texte.contains(u"<b>"_s));
    // In the visible text the double quote of pupil 10 stays as it is.
    EXPECT_TRUE(texte.contains(u"&lt;b&gt;\"10 &amp;, "_s)) << texte.toStdString();
    // Pupil 30 opens the tooltip, where a bare double quote would end the title attribute early.
    EXPECT_TRUE(texte.contains(u"&lt;b&gt;&quot;30 &amp;\r\n"_s)) << texte.toStdString();
}

// The event's date and hours; its recipients, or the warning when there are none; the single
// recipient only for one person and no class.
TEST_F(TDestinatairesEssai, Evenements) {
    const TDateTime jour = J(2021, 10, 5);
    // The cases combine two questions: does the event end on the day it starts, and does it have
    // hours? Equal start and end shrink to a single hour or day, and hours are left out when
    // sansHoraire is true.
    const struct {
        TDateTime debut, fin;
        bool sansHoraire;
        QString attendu;
    } dates[] = {
        {jour + TCustomTime::EncoderHeures(8, 30), jour + TCustomTime::EncoderHeures(10, 0), false,
         u"Le 05/10 de 8h30 à 10h00"_s},
        {jour + TCustomTime::EncoderHeures(8, 30), jour + TCustomTime::EncoderHeures(8, 30), false,
         u"Le 05/10 à 8h30"_s},
        {jour, jour, true, u"Le 05/10"_s},
        {jour, jour + 2, true, u"Du 05/10 au 07/10"_s},
        {jour + TCustomTime::EncoderHeures(9, 0), jour + 2 + TCustomTime::EncoderHeures(11, 0),
         false, u"Du 05/10 à 9h00 au 07/10 à 11h00"_s},
    };
    for (const auto &d : dates)
        EXPECT_EQ(A.StrDateEvenement(Evenement(d.debut, d.fin, d.sansHoraire)), d.attendu);
    EXPECT_EQ(A.StrDateEvenement(9999), QString());

    const QString aucun = u"Attention : il n'y a pas de destinataire"_s;
    const uint32_t vide = Evenement(jour, jour, true);
    EXPECT_EQ(A.StrDestinatairesEvenement(vide), aucun);
    EXPECT_EQ(A.StrResumeDestinatairesEvenement(vide), aucun);

    const uint32_t eleve = Base->CreerEleve(u"Durand"_s, u"Léa"_s);
    const uint32_t seul = Evenement(jour, jour, true);
    PourIndividu(seul, InternetIndividu_Eleve, eleve);
    EXPECT_EQ(A.StrDestinataireUniqueEvenement(seul), u"Durand Léa"_s);
    EXPECT_EQ(A.StrResumeDestinatairesEvenement(seul), u"1 destinataire à titre individuel"_s);
    // The same pupil is again the only individual, but the two classes added here are enough to
    // empty the single recipient's text.
    const uint32_t classes = Evenement(jour, jour, true);
    PourIndividu(classes, InternetIndividu_Eleve, eleve);
    PourEntite(classes, Base->CreerClasse(u"6A"_s), InternetIndividu_Eleve);
    PourEntite(classes, Base->CreerClasse(u"6B"_s), InternetIndividu_Parent);
    EXPECT_EQ(A.StrDestinataireUniqueEvenement(classes), QString());
    // The two classes are counted together and their kinds share one pair of brackets, although 6A
    // was given for its pupils and 6B for its parents.
    EXPECT_EQ(A.StrResumeDestinatairesEvenement(classes),
              u"2 Classes (Responsables > Un envoi par responsable - Élèves)\r\n"
              u"1 destinataire à titre individuel"_s);
    const QString html = A.StrDestinatairesEvenement(classes);
    EXPECT_TRUE(
        html.startsWith(u"<div><span style=\"font-weight: bold;\">Destinataires</span></div>"_s));
    EXPECT_TRUE(html.contains(u"2 Classes</span>&nbsp;"_s));
    EXPECT_TRUE(html.contains(u"Durand Léa."_s));
    // The title of a heading is escaped.
    EXPECT_TRUE(TRequetesVisuAgenda::StrEnteteEvenementHTML(u"<i>&"_s, jour, jour + 1)
                    .contains(u"&lt;i&gt;&amp;"_s));
}

// The agenda names a council's classes by class number, not by name.
TEST_F(TDestinatairesEssai, ConseilDeLEvenement) {
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 10));
    const uint32_t conseil = CreerConseil(*Base, session, 0, APoser, 1);
    // The classes are attached to the council's course, not to the council itself, hence the
    // detour through NumeroCours.
    const uint32_t cours = Base->XiConseilDeClasse->Get(conseil)->NumeroCours;
    // 6B is created before 6A so that the two orders differ: sorting by name would give "6A, 6B"
    // and fail the check below.
    LierAuCours(*Base, cours, TypeGenreRessource::Classe, Base->CreerClasse(u"6B"_s));
    LierAuCours(*Base, cours, TypeGenreRessource::Classe, Base->CreerClasse(u"6A"_s));
    EXPECT_EQ(A.StrConseilEvenement(conseil), u"Conseil de classe 6B, 6A"_s);
    EXPECT_EQ(A.StrConseilEvenement(9999), QString());
    EXPECT_EQ(A.StrNombresConvoquesConseil(9999), QString());
}
