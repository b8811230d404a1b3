/*
 * Composes the display strings of agenda events and class councils: dates, titles, comments,
 * recipients and summoned people. An event's recipients come from two sets of rows, one reaching
 * people through a class or group and one naming a person directly, and the recipient methods
 * combine both. Names and labels are asked of the other display queries, while this code decides
 * order, separators and HTML wrapping. Methods that first look up their event or council return an
 * empty string when it is unknown.
 */
#include "queries/communication/RequetesVisuAgenda.h"

#include "core/conteneurs/Domaine.h"
#include "core/dates/Times.h"
#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"
#include "queries/base/TextesVisu.h"
#include "queries/communication/RequetesVisuDestinataire.h"
#include "queries/cours/RequetesVisuCours.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "school/agenda/InternetEvenement.h"
#include "school/agenda/InternetEvenementDestinataireEntite.h"
#include "school/agenda/InternetEvenementDestinataireIndividu.h"
#include "school/agenda/RequetesAgenda.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesPlaces.h"

using namespace Qt::StringLiterals;

// Placeholders are filled by position, so a translation must keep their number and order:
// RS_DuAAuA receives start day, start hour, end day, end hour.
TAV_RESSOURCE(RequetesVisu_Agenda, RS_Le, "Le %s")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_LeA, "Le %s à %s")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_LeDeA, "Le %s de %s à %s")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_DuAu, "Du %s au %s")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_DuAAuA, "Du %s à %s au %s à %s")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_SansTitre, "sans titre")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_ConseilDeClasse, "Conseil de classe")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_Salle, "Salle")
TAV_RESSOURCE(RequetesVisu_Agenda, RS_President, "Président")

namespace {
// The order of this list and of the next is the order in which the kinds appear in the texts.
constexpr TypeGenreInternetEntite GenresEntites[] = {InternetEntite_Classe, InternetEntite_Groupe,
                                                     InternetEntite_ClasseAvecElevesRattaches};
// The length of this list also sizes an array indexed by kind in StrDestinatairesEvenement, so the
// value of each listed kind must stay below that length, 8.
constexpr TypeGenreInternetIndividu GenresIndividus[] = {
    InternetIndividu_Professeur,         InternetIndividu_Personnel, InternetIndividu_Parent,
    InternetIndividu_ParentEleve,        InternetIndividu_Eleve,     InternetIndividu_MaitreDeStage,
    InternetIndividu_MaitreDeStageEleve, InternetIndividu_Inspecteur};
constexpr int32_t LimiteHint = 30, LimiteVisible = 20;

// %s filled in order.
QString RemplirAgenda(QString AFormat, std::initializer_list<QString> AValeurs) {
    // Each pass searches again from the start: "Le %s à %s" becomes "Le 12/03 à %s", then "Le
    // 12/03 à 8:30". Values left over once no placeholder remains are ignored. A value containing
    // "%s" would capture the next one, so this suits dates and hours.
    for (const QString &v : AValeurs) {
        const qsizetype p = AFormat.indexOf(u"%s"_s);
        if (p < 0) break;
        AFormat.replace(p, 2, v);
    }
    return AFormat;
}

// The span owns nothing. A temporary array passed here lives until the end of the full expression,
// which is enough for a call argument but not for keeping the span in a variable.
std::span<const uint32_t> VueAgenda(const TCardinalDynArray &A) {
    return {A.constData(), size_t(A.size())};
}

// Leaves both the div and the span open, so each caller must append the two closing tags, either
// at once or after further content.
QString GrasAgenda(const QString &ATexte) {
    return u"<div><span style=\"font-weight: bold;\">"_s + ATexte;
}

QString TexteAgenda(TypeTexteDestinataire A) { return TRequetesVisuDestinataire::Texte(A); }
} // namespace

QString TRequetesVisuAgenda::StrDateEvenement(uint32_t AEvenement) const {
    const TypeInternetEvenement *e = FEvenements.Get(AEvenement);
    if (!e) return QString();
    const auto date = [](TDateTime D) { return StrDateFormatVisu(u"dd/mm"_s, D); };
    // Hours without a leading zero, two-digit minutes.
    const auto heure = [](TDateTime D) {
        // 510 minutes gives "8:30" and 605 gives "10:05".
        const int32_t minutes = TCustomTime::DateTimeEnMinutes(D);
        return u"%1:%2"_s.arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
    };
    const TDateTime s = e->DateHeureDebut, f = e->DateHeureFin;
    QString texte;
    // The whole part of a date is its day: 45000.35 and 45000.42 share one, while an event running
    // past midnight takes a two-day format.
    if (int64_t(s) == int64_t(f)) {
        // Start and end hours are compared as written, to the minute, so an event without visible
        // duration gets a single hour instead of the same hour twice.
        if (e->SansHoraire)
            texte =
                RemplirAgenda(ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_Le), {date(s)});
        else if (heure(s) == heure(f))
            texte = RemplirAgenda(ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_LeA),
                                  {date(s), heure(s)});
        else
            texte = RemplirAgenda(ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_LeDeA),
                                  {date(s), heure(s), heure(f)});
    } else if (e->SansHoraire) {
        texte = RemplirAgenda(ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_DuAu),
                              {date(s), date(f)});
    } else {
        texte = RemplirAgenda(ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_DuAAuA),
                              {date(s), heure(s), date(f), heure(f)});
    }
    // Hours are built with a colon and converted only here, over the whole text: "Le 12/03 de 8:30
    // à 10:00" becomes "Le 12/03 de 8h30 à 10h00". A colon placed in a translated format would be
    // converted too.
    return texte.replace(u':', u'h');
}

QString TRequetesVisuAgenda::StrTitreEvenement(uint32_t AEvenement) const {
    const TypeInternetEvenement *e = FEvenements.Get(AEvenement);
    if (!e) return QString();
    // The title is returned as stored, as plain text; a caller that puts it in HTML has to escape
    // it.
    return e->Titre.isEmpty() ? ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_SansTitre)
                              : e->Titre;
}

QString TRequetesVisuAgenda::StrCommentaireEvenement(uint32_t AEvenement) const {
    const TypeInternetEvenement *e = FEvenements.Get(AEvenement);
    // Escaping must come first, otherwise the markup added for the line breaks would be escaped as
    // well.
    return e ? SautsDeLigneEnHtml(EncoderEntitesSgml(e->Commentaire, false)) : QString();
}

QString TRequetesVisuAgenda::StrConseilEvenement(uint32_t AConseil) const {
    const TypeConseilDeClasse *conseil = FConseils.Get(AConseil);
    if (!conseil) return QString();
    // Passing through a set names a class once even if the council lists it twice.
    TypeEnsembleCardinal classes;
    for (const uint32_t c : FRequetesConseils.ClassesDuConseil(AConseil).Items()) classes.Add(c);
    const QList<uint32_t> numeros = classes.Items();
    QString texte = ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_ConseilDeClasse) + u' ' +
                    FVisuClasse.StrNoms(VueAgenda(numeros), u", "_s);
    const TDateTime date = FRequetesConseils.DateDuConseil(AConseil);
    // A council without a date keeps only its class names, since no week can be derived to look
    // for a room.
    if (date > 0) {
        const int32_t semaine =
            FPlaces.SemaineDePlaceAnnuelle(FPlaces.PremierePlaceAnnuelleDeDate(date));
        // Positions 0 and 63 stand for no week.
        if (semaine > 0 && semaine < 63) {
            // The domain has one bit per week: week 12 gives 4096. The shift needs 64 bits because
            // the week can reach 62.
            const QString salles = FVisuCours.StrNomsSalleDeCoursSurDomaine(
                conseil->NumeroCours, TypeDomaine(uint64_t(1) << semaine), true, u", "_s);
            if (!salles.isEmpty())
                texte += u" - "_s + ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_Salle) +
                         u' ' + salles;
        }
    }
    return texte;
}

// Builds up to three HTML blocks in a fixed order: the classes and groups, the kinds of people
// reached through them, then the people addressed individually. Each stays empty when it has
// nothing to show, and the general heading is added only if at least one has content.
QString TRequetesVisuAgenda::StrDestinatairesEvenement(uint32_t AEvenement) const {
    QString entites;
    for (const TypeGenreInternetEntite g : GenresEntites)
        entites += FVisuDestinataire.StrEntitesDestinataires(
            LimiteHint, VueAgenda(FEntites.EntitesDEvenement(AEvenement, g)), g);
    if (!entites.isEmpty())
        entites = GrasAgenda(TexteAgenda(TD_AuTitreDesClassesGroupes)) + u"</span>&nbsp;"_s +
                  entites + u"</div>"_s;
    QStringList libelles;
    const TCardinalDynArray lignes = FEntites.DestinatairesEntitesDEvenement(AEvenement);
    for (const TypeGenreInternetIndividu g : GenresIndividus) {
        // This counts rows, not people: two rows of the same kind give 2. Zero is passed on too,
        // and a kind is left out only when its label comes back empty.
        int32_t nombre = 0;
        for (const uint32_t l : lignes)
            if (const auto *r = FEntites.Get(l); r && r->GenreDestinataire == g) ++nombre;
        const QString libelle = FVisuDestinataire.StrGenreDestinataireDesEntites(nombre, g);
        if (!libelle.isEmpty()) libelles << libelle;
    }
    QString genres = libelles.join(u"- "_s);
    if (!genres.isEmpty()) genres = u"<div style=\"margin-left:20px;\">"_s + genres + u"</div>"_s;
    // The event's rows read once, by kind; the staff through the agenda queries, which add
    // the administrators.
    QList<uint32_t> parGenre[std::size(GenresIndividus)];
    // The kind serves directly as an index, so rows whose kind falls outside the array are
    // skipped.
    for (const uint32_t l : FIndividus.DestinatairesIndividusDEvenement(AEvenement))
        if (const auto *r = FIndividus.Get(l); r && r->GenreIndividu < std::size(GenresIndividus))
            parGenre[r->GenreIndividu].append(r->NumeroIndividu);
    // The assignment replaces the staff numbers gathered by the loop instead of adding to them, so
    // the agenda query alone decides which staff are listed.
    parGenre[InternetIndividu_Personnel] =
        FRequetesAgenda.IndividusDestinatairesDEvenement(AEvenement, InternetIndividu_Personnel);
    QString individus;
    for (const TypeGenreInternetIndividu g : GenresIndividus) {
        // Each person once, as the agenda queries give them.
        TypeEnsembleCardinal distincts;
        for (const uint32_t i : parGenre[g]) distincts.Add(i);
        const QList<uint32_t> numeros = distincts.Items();
        individus += FVisuDestinataire.StrIndividusDestinataires(LimiteHint, LimiteVisible,
                                                                 VueAgenda(numeros), g);
    }
    // Here the heading's div is closed before the indented list opens, whereas the classes and
    // groups continue on the same line as their heading.
    if (!individus.isEmpty())
        individus = GrasAgenda(TexteAgenda(TD_ATitreIndividuel)) +
                    u"</span></div><div style=\"margin-left:20px;\">"_s + individus + u"</div>"_s;
    const QString parties = entites + genres + individus;
    if (parties.isEmpty()) return TexteAgenda(TD_AucunDestinataire);
    return GrasAgenda(TexteAgenda(TD_Destinataires)) + u"</span></div>"_s + parties;
}

// Gives a short plain-text form: entities by name or number, the labels of the kinds reached in
// parentheses, then a count of individual recipients on a new line.
QString TRequetesVisuAgenda::StrResumeDestinatairesEvenement(uint32_t AEvenement) const {
    QString texte;
    for (const TypeGenreInternetEntite g : GenresEntites) {
        TypeEnsembleCardinal entites;
        for (const uint32_t e : FEntites.EntitesDEvenement(AEvenement, g)) entites.Add(e);
        if (entites.Count() == 0) continue;
        if (!texte.isEmpty()) texte += u' ';
        // A lone class is named, while three classes become "3" followed by the word for that
        // kind.
        texte += entites.Count() == 1 ? FVisuDestinataire.StrNomEntite(entites.Items().first(), g)
                                      : QString::number(entites.Count()) + u' ' +
                                            TRequetesVisuDestinataire::MotEntites(g);
    }
    // Labels of the kinds reached through them follow only a named entity part.
    if (!texte.isEmpty()) {
        texte += u" ("_s;
        const TCardinalDynArray lignes = FEntites.DestinatairesEntitesDEvenement(AEvenement);
        for (const TypeGenreInternetIndividu g : GenresIndividus) {
            const QString libelle = TRequetesVisuDestinataire::LibelleGenreDesEntites(g);
            if (libelle.isEmpty()) continue;
            bool present = false;
            for (const uint32_t l : lignes)
                if (const auto *r = FEntites.Get(l); r && r->GenreDestinataire == g) present = true;
            if (!present) continue;
            // The text still ends with the opening parenthesis until a first label is written, so
            // this test puts the dash only between labels.
            if (!texte.endsWith(u" ("_s)) texte += u" - "_s;
            texte += libelle;
        }
        texte += u')';
    }
    // Rows are counted as stored, without merging duplicates or adding administrators, so this
    // number can differ from the people StrDestinatairesEvenement lists.
    const qsizetype individus = FIndividus.DestinatairesIndividusDEvenement(AEvenement).size();
    if (individus > 0) {
        if (!texte.isEmpty()) texte += u"\r\n"_s;
        texte += TexteAgenda(individus == 1 ? TD_DestinataireATitreIndividuel
                                            : TD_DestinatairesATitreIndividuel)
                     .replace(u"%d"_s, QString::number(individus));
    }
    return texte.isEmpty() ? TexteAgenda(TD_AucunDestinataire) : texte;
}

QString TRequetesVisuAgenda::StrDestinataireUniqueEvenement(uint32_t AEvenement) const {
    // A single row for a class or group is enough to rule out a unique recipient, even if one
    // person is also addressed individually.
    if (!FEntites.DestinatairesEntitesDEvenement(AEvenement).isEmpty()) return QString();
    const TCardinalDynArray lignes = FIndividus.DestinatairesIndividusDEvenement(AEvenement);
    // The test is on rows, so two rows for the same person also give an empty string.
    if (lignes.size() != 1) return QString();
    const TypeInternetEvenementDestinataireIndividu *r = FIndividus.Get(lignes.first());
    return r ? FVisuDestinataire.StrNomIndividu(r->NumeroIndividu, r->GenreIndividu) : QString();
}

QString TRequetesVisuAgenda::StrNombresConvoquesConseil(uint32_t AConseil) const {
    if (!FConseils.Get(AConseil)) return QString();
    // The order here is the display order. Counts of 5, 0, 2 and 1 give three parts, the second
    // being left out, and the word does not change for a count of 1.
    const std::pair<qsizetype, TypeTexteDestinataire> nombres[] = {
        {FRequetesAgenda.ProfesseursDuConseil(AConseil).size(), TD_Professeurs},
        {FRequetesAgenda.ResponsablesDuConseil(AConseil).size(), TD_Responsables},
        {FRequetesAgenda.ElevesDuConseil(AConseil).size(), TD_Eleves},
        {FRequetesAgenda.PersonnelsDuConseil(AConseil).size(), TD_Personnels}};
    QString texte;
    for (const auto &[nombre, mot] : nombres) {
        if (nombre == 0) continue;
        if (!texte.isEmpty()) texte += u" - "_s;
        texte += QString::number(nombre) + u' ' + TexteAgenda(mot);
    }
    return texte;
}

QString TRequetesVisuAgenda::StrConvoquesConseil(uint32_t AConseil) const {
    if (!FConseils.Get(AConseil)) return QString();
    QString texte;
    const uint32_t president = FRequetesConseils.PremierConvoqueDuConseil(AConseil);
    const QString nom = FVisuPersonnel.StrNom(president, MNP_Civ_Nom);
    // The name is plain text from the staff query, hence the escaping; when it is empty, the whole
    // president line is omitted.
    if (!nom.isEmpty())
        texte += u"<div style=\"margin-left:20px;\"><span style=\"font-weight:bold\">"_s +
                 ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_President) +
                 u" : </span><span style=\"font-weight: normal;\">"_s +
                 EncoderEntitesSgml(nom, false) + u"</span> </div>"_s;
    TCardinalDynArray personnels = FRequetesAgenda.PersonnelsDuConseil(AConseil);
    // Keeps the president from being named again among the staff. Only this local list is
    // filtered, not the other three.
    personnels.removeAll(president);
    // Responsible adults and pupils come before teachers here, unlike in
    // StrNombresConvoquesConseil.
    const std::pair<TCardinalDynArray, TypeGenreInternetIndividu> listes[] = {
        {FRequetesAgenda.ResponsablesDuConseil(AConseil), InternetIndividu_Parent},
        {FRequetesAgenda.ElevesDuConseil(AConseil), InternetIndividu_Eleve},
        {FRequetesAgenda.ProfesseursDuConseil(AConseil), InternetIndividu_Professeur},
        {personnels, InternetIndividu_Personnel}};
    for (const auto &[numeros, genre] : listes) {
        const QString bloc = FVisuDestinataire.StrIndividusDestinataires(LimiteHint, LimiteVisible,
                                                                         VueAgenda(numeros), genre);
        // The block is inserted as ready-made HTML, and an empty one adds no indented div.
        if (!bloc.isEmpty()) texte += u"<div style=\"margin-left:20px;\">"_s + bloc + u"</div>"_s;
    }
    return texte;
}

QString TRequetesVisuAgenda::StrEnteteEvenementHTML(const QString &ATitre, TDateTime APremiere,
                                                    TDateTime ADerniere) {
    // The two-date form is used even when both dates are equal: a single day reads "Du 12/03 au
    // 12/03".
    const QString dates = RemplirAgenda(
        ChargerChaineRessourceTraduite(RequetesVisu_Agenda_RS_DuAu),
        {StrDateFormatVisu(u"dd/mm"_s, APremiere), StrDateFormatVisu(u"dd/mm"_s, ADerniere)});
    return u"<table style=\"width:100%\"><tr><td style=\"padding: 5px; background-color: "_s +
           CouleurVersHtml(CouleurEntete) + u";\"><div><span style=\"font-weight: bold;\">"_s +
           EncoderEntitesSgml(ATitre, false) +
           u"</span></div></td></tr><tr><td style=\"padding: 5px;\"></td></tr>"_s
           u"<tr><td style=\"font-weight: bold;\">"_s +
           dates + u"</td></tr></table>"_s;
}
