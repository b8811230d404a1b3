/*
 * Builds the texts and HTML through which messages are shown: names of people, subjects, dates,
 * labels, legends and whole discussions. StrHtmlDiscussion is the widest path: for each possession
 * it gathers the messages to quote, builds a legend, and has StrHtmlCadreMessage join the report
 * notice, the content, the attachments and the quotations. Lists of quoted messages reuse the same
 * legend and content methods in a lighter layout. The methods are const and read the message
 * tables by number, mostly giving an empty text for a number without a record. Methods with
 * StrHtml in their name return finished markup, which must not be escaped again, while the other
 * texts are escaped where they are inserted.
 */
#include "queries/communication/RequetesVisuMessagerie.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/dates/Times.h"
#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"
#include "queries/base/TextesVisu.h"
#include "queries/communication/RequetesVisuDestinataire.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/stages/RequetesVisuMaitreDeStage.h"
#include "school/communication/DiscussionMessage.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationMessageDocJointEtablissement.h"
#include "school/communication/RequetesMessagerie.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The %s and %d marks are filled by a plain QString::replace, not by a formatting function. A
// translation has to keep the mark exactly as written, or the value is silently left out.
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Inspecteur, "Inspecteur pédagogique")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Personnel, "Personnel")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Professeur, "Professeur")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_MaitreDeStage, "Maître de stage")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Responsable, "Responsable")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_ResponsableDeLEleve, "Responsable de l'élève")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_ResponsableDesEleves, "Responsable des élèves")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Eleve, "Élève")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_EleveDe, "Élève de %s")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Inspecteurs, "Inspecteurs pédagogiques")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Personnels, "Personnels")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Professeurs, "Professeurs")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_MaitresDeStage, "Maîtres de stage")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Responsables, "Responsables")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Eleves, "Élèves")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Moi, "Moi")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Brouillon, "Brouillon")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_AbreviationTransfert, "TR")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_Participants, "Participants")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_1Messagetransfere, "1 message transféré")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_NMessagestransferes, "%d messages transférés")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_UnContenuVousAEteSignale,
              "Un contenu inapproprié vous a été signalé")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_IlAEteEnvoyeIP,
              "Il a été envoyé à partir de l'adresse IP %s")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_VousAvezSignaleLe,
              "Vous avez signalé au SPR un contenu inapproprié dans le message (%s)")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_MessagesNonAffiches,
              "Pour des raisons de performance, %d messages n'ont pas été affichés")
TAV_RESSOURCE(VuzGlossaireMessagerie, RS_AfficherTousMessages, "Afficher tous les messages")

namespace {
// Pastes the resource name onto this glossary's prefix, so it works only for resources declared
// under VuzGlossaireMessagerie.
#define TAV_TEXTE(NOM) ChargerChaineRessourceTraduite(VuzGlossaireMessagerie_##NOM)

// The kinds lists of recipients and participants hold, in the order they are walked.
constexpr TypeGenreIndividuAuteur GenresListes[] = {GIA_Administratif, GIA_Personnel,
                                                    GIA_Professeur, GIA_Responsable, GIA_Eleve};

// The fixed name given to GIA_Administratif by both name methods, whatever the number. It is not a
// resource, so it is the same in all languages.
const QString Administration = u"SPR"_s;
// A line break for plain text, used inside tooltips. In the body of the page, div and br elements
// do this work.
const QString RetourLigne = u"\r\n"_s;

// Escapes text placed between tags. Attribute values in this code call EncoderEntitesSgml directly
// with true instead.
QString HtmlMessagerie(const QString &ATexte) { return EncoderEntitesSgml(ATexte, false); }

// Expects finished markup and does not escape it, because callers pass results such as those of
// StrHtmlIndividu. Raw text has to go through HtmlMessagerie first, as StrHtmlEnteteDiscussion
// does.
QString GrasMessagerie(const QString &ATexte) {
    return u"<span style=\"font-weight: bold;\">"_s + ATexte + u"</span>"_s;
}

// Unlike GrasMessagerie, this takes raw text and escapes it itself, so passing markup would show
// the tags to the reader.
QString RougeMessagerie(const QString &ATexte) {
    return u"<div style=\"color: red;\">"_s + HtmlMessagerie(ATexte) + u"</div>"_s;
}

// An inline image with its margins (left, top, right, bottom) and optional identifiers.
QString ImageMessagerie(const QString &AGraphique, int AGauche, int AHaut, int ADroite, int ABas,
                        const QString &AId1 = {}, const QString &AId2 = {}) {
    // Without an image name there is no element at all, so a caller can leave an icon out by
    // passing an empty string.
    if (AGraphique.isEmpty()) return QString();
    // CSS wants the margins as top, right, bottom, left, hence the reordering: arguments 1, 1, 5,
    // 0 give "margin: 1px 5px 0px 1px". The arg calls bind to the style literal alone, so a
    // percent sign in the image name is not taken for a placeholder.
    QString texte =
        u"<img src=\""_s + EncoderEntitesSgml(AGraphique, true) +
        u"\" style=\"margin: %1px %2px %3px %4px;\""_s.arg(AHaut).arg(ADroite).arg(ABas).arg(
            AGauche);
    if (!AId1.isEmpty()) texte += u" id=\""_s + EncoderEntitesSgml(AId1, true) + u'"';
    if (!AId2.isEmpty()) texte += u" name=\""_s + EncoderEntitesSgml(AId2, true) + u'"';
    return texte + u"/>"_s;
}

QString CouleurMessagerie(TColor ACouleur) { return CouleurVersHtml(ACouleur); }

// A kind without a plural here, such as GIA_Administratif, gives an empty text, and EnteteGenre
// then leaves out the heading.
QString LibellePluriel(TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Inspecteur: return TAV_TEXTE(RS_Inspecteurs);
    case GIA_Personnel: return TAV_TEXTE(RS_Personnels);
    case GIA_Professeur: return TAV_TEXTE(RS_Professeurs);
    case GIA_MaitreDeStage: return TAV_TEXTE(RS_MaitresDeStage);
    case GIA_Responsable: return TAV_TEXTE(RS_Responsables);
    case GIA_Eleve: return TAV_TEXTE(RS_Eleves);
    default: return QString();
    }
}

// Gives a bold heading with the count, for example "Professeurs (3)" for three teachers, and
// nothing for a count of zero or a kind without a label.
QString EnteteGenre(TypeGenreIndividuAuteur AGenre, int32_t ANombre) {
    const QString libelle = LibellePluriel(AGenre);
    if (ANombre == 0 || libelle.isEmpty()) return QString();
    return u"<div style=\"font-weight: bold;\">"_s + libelle + u" ("_s + QString::number(ANombre) +
           u")</div>"_s;
}

// The day of the week from 1 (Monday) to 7.
int JourIso(TDateTime ADate) {
    // Day 0 was a Saturday.
    const int64_t jour = int64_t(std::floor(ADate));
    // Day 0 gives (0 + 5) % 7 + 1 = 6, Saturday, and day 2 gives 7 % 7 + 1 = 1, Monday. The extra
    // + 7 and second % 7 are for days before day 0, because a C++ remainder can be negative: day
    // -6 gives -1, then 6, then 7, Sunday.
    return int(((jour + 5) % 7 + 7) % 7) + 1;
}
} // namespace

// The display name, as plain text that the caller escapes. Responsible adults and pupils carry
// more than a name, so that people with similar names can be told apart: the former get their
// pupils, the latter their class.
QString TRequetesVisuMessagerie::StrNomIndividu(uint32_t ANumero,
                                                TypeGenreIndividuAuteur AGenre) const {
    switch (AGenre) {
    case GIA_Administratif: return Administration;
    case GIA_Inspecteur: return FInspecteurs.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case GIA_Personnel: return FPersonnels.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case GIA_Professeur: return FProfesseurs.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case GIA_MaitreDeStage: return FMaitresDeStage.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case GIA_Responsable: {
        QString texte = FResponsables.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
        const QStringList eleves = FResponsables.StrElevesAvecClasse(ANumero);
        if (!eleves.isEmpty()) {
            // The dash comes only when there are pupils to list. Each pupil is followed by a
            // space, so the text then ends with one.
            texte += u" - "_s;
            for (const QString &e : eleves) texte += e + u' ';
        }
        return texte;
    }
    case GIA_Eleve: {
        QString texte = FEleves.StrNom(ANumero, MNP_Nom_Prenom);
        const QString classe = FEleves.StrClasse(ANumero);
        if (!classe.isEmpty()) texte += u" ("_s + classe + u')';
        return texte;
    }
    default: return QString();
    }
}

// The bare name with all first names, without pupils or class. ListeNomsIndividus uses it as its
// sorting key, so a change of format here also changes the order of those lists.
QString TRequetesVisuMessagerie::StrNomPrenomsIndividu(uint32_t ANumero,
                                                       TypeGenreIndividuAuteur AGenre) const {
    switch (AGenre) {
    case GIA_Administratif: return Administration;
    case GIA_Inspecteur: return FInspecteurs.StrNom(ANumero, MNP_Nom_Prenoms);
    case GIA_Personnel: return FPersonnels.StrNom(ANumero, MNP_Nom_Prenoms);
    case GIA_Professeur: return FProfesseurs.StrNom(ANumero, MNP_Nom_Prenoms);
    case GIA_MaitreDeStage: return FMaitresDeStage.StrNom(ANumero, MNP_Nom_Prenoms);
    case GIA_Responsable: return FResponsables.StrNom(ANumero, MNP_Nom_Prenoms);
    case GIA_Eleve: return FEleves.StrNom(ANumero, MNP_Nom_Prenoms);
    default: return QString();
    }
}

// Plain text meant for a tooltip, possibly on several lines. A kind without a case, such as
// GIA_Administratif, has no quality and gives an empty text.
QString TRequetesVisuMessagerie::StrQualiteIndividu(uint32_t ANumero,
                                                    TypeGenreIndividuAuteur AGenre) const {
    switch (AGenre) {
    case GIA_Inspecteur: return TAV_TEXTE(RS_Inspecteur);
    case GIA_Personnel: return TAV_TEXTE(RS_Personnel);
    case GIA_Professeur: return TAV_TEXTE(RS_Professeur);
    case GIA_MaitreDeStage: return TAV_TEXTE(RS_MaitreDeStage);
    case GIA_Responsable: {
        const QStringList eleves = FResponsables.StrElevesAvecClasse(ANumero);
        if (eleves.isEmpty()) return TAV_TEXTE(RS_Responsable);
        // One pupil takes the singular label and two or more the plural. Each pupil then follows
        // on a line of its own, so a parent of two gets three lines.
        QString texte = eleves.size() == 1 ? TAV_TEXTE(RS_ResponsableDeLEleve)
                                           : TAV_TEXTE(RS_ResponsableDesEleves);
        for (const QString &e : eleves) texte += RetourLigne + e;
        return texte;
    }
    case GIA_Eleve: {
        const QString classe = FEleves.StrClasse(ANumero);
        return classe.isEmpty() ? TAV_TEXTE(RS_Eleve)
                                : TAV_TEXTE(RS_EleveDe).replace(u"%s"_s, classe);
    }
    default: return QString();
    }
}

// Shows the name with a tooltip that holds the person's quality, preceded by the full name when
// the visible one had to be cut.
QString TRequetesVisuMessagerie::StrHtmlIndividu(uint32_t ANumero,
                                                 TypeGenreIndividuAuteur AGenre) const {
    QString nom = StrNomIndividu(ANumero, AGenre);
    QString aide;
    // The length is counted in QChar units, and the three dots come on top of the limit. The cut
    // is made on the raw name, before escaping, so it cannot fall in the middle of an HTML entity.
    if (nom.size() > LongueurMaxNom) {
        aide = nom + RetourLigne;
        nom = nom.left(LongueurMaxNom) + u"..."_s;
    }
    aide += StrQualiteIndividu(ANumero, AGenre);
    return u"<span title=\""_s + EncoderEntitesSgml(aide, true) + u"\">"_s + HtmlMessagerie(nom) +
           u"</span>"_s;
}

QString TRequetesVisuMessagerie::StrEmetteur(uint32_t AMessage) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    return m ? StrNomIndividu(m->NumeroEmetteur, m->GenreEmetteur) : QString();
}

// Gives a name only when the message has exactly one recipient. An empty text therefore covers an
// unknown message, no recipient and several recipients alike.
QString TRequetesVisuMessagerie::StrDestinataireUnique(uint32_t AMessage) const {
    if (!FMessages.Get(AMessage)) return QString();
    const TDicoTypeIndividuEnsemble d = FRequetesMessagerie.DestinatairesDuMessage(AMessage);
    // Once the total is one, the loop below looks for the kind whose set holds that single person.
    // The final return serves when no set does.
    if (d.NombreIndividus() != 1) return QString();
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        if (i.value().Count() == 1) return StrNomIndividu(i.value().Items().first(), i.key());
    return QString();
}

// Tells whom a reply by the given person would reach if that is a single person: participants are
// counted without the replier and without those the replier may not exchange with. With the
// replier, B and C taking part, and C barred, the result is B's name.
QString
TRequetesVisuMessagerie::StrDestinataireUniqueReponse(uint32_t AMessage, uint32_t ANumero,
                                                      TypeGenreIndividuAuteur AGenre) const {
    if (!FMessages.Get(AMessage)) return QString();
    const TDicoTypeIndividuEnsemble participants =
        FRequetesMessagerie.ParticipantsDuMessage(AMessage);
    // These two keep the last participant accepted, so they mean something only if the count ends
    // at one.
    uint32_t seul = 0;
    TypeGenreIndividuAuteur genreSeul = GIA_Administratif;
    int32_t nombre = 0;
    for (auto i = participants.cbegin(); i != participants.cend(); ++i)
        for (const uint32_t n : i.value().Items()) {
            // A person is identified by number and kind together. Comparing the number alone would
            // also drop a participant of another kind who happens to have the same number.
            if ((n == ANumero && i.key() == AGenre) ||
                !FRequetesMessagerie.PeutEchanger(ANumero, AGenre, n, i.key()))
                continue;
            seul = n;
            genreSeul = i.key();
            ++nombre;
        }
    return nombre == 1 ? StrNomIndividu(seul, genreSeul) : QString();
}

// Sorts by the name with all first names but returns the shorter display names. The people of all
// the walked kinds are mixed in one alphabetical order, and a kind absent from GenresListes does
// not appear.
QStringList
TRequetesVisuMessagerie::ListeNomsIndividus(const TDicoTypeIndividuEnsemble &AIndividus) const {
    // QMap orders its keys by code units; a second person of the same key replaces the first.
    QMap<QString, QString> noms;
    // The order of GenresListes decides which of two people with the same key stays: the one
    // walked later.
    for (const TypeGenreIndividuAuteur g : GenresListes)
        for (const uint32_t n : AIndividus.NumerosIndividusDeGenre(g))
            noms.insert(StrNomPrenomsIndividu(n, g), StrNomIndividu(n, g));
    return noms.values();
}

QStringList TRequetesVisuMessagerie::ListeNomsParticipants(uint32_t AMessage) const {
    if (!FMessages.Get(AMessage)) return {};
    return ListeNomsIndividus(FRequetesMessagerie.ParticipantsDuMessage(AMessage));
}

// AMode chooses the amount of detail: 0 gives one line with the icon and ATexte, 1 gives a heading
// with a count per kind, and other values add the names under each heading.
QString TRequetesVisuMessagerie::StrHtmlDestinataires(const TDicoTypeIndividuEnsemble &AIndividus,
                                                      const QString &ATexte,
                                                      const QString &AGraphique,
                                                      int32_t AMode) const {
    QString texte;
    if (AMode == 0)
        return ImageMessagerie(AGraphique, 0, 0, 0, 0) +
               u"<span style=\"font-weight: bold;\">&nbsp;&nbsp;"_s + HtmlMessagerie(ATexte) +
               u"</span>"_s;
    for (const TypeGenreIndividuAuteur g : GenresListes) {
        if (AMode == 1) {
            // The outer div is written even when EnteteGenre gives nothing, so a kind without
            // people leaves an empty div.
            texte +=
                u"<div>"_s + EnteteGenre(g, AIndividus.NombreIndividusDeGenre(g)) + u"</div>"_s;
            continue;
        }
        // A dictionary reduced to one kind lets ListeNomsIndividus sort the names within that kind
        // instead of across all of them.
        TDicoTypeIndividuEnsemble seul;
        seul.insert(g, AIndividus.value(g));
        const QStringList noms = ListeNomsIndividus(seul);
        QString lignes;
        for (const QString &n : noms)
            lignes += u"<div style=\"margin-left: 5px;\">"_s + HtmlMessagerie(n) + u"</div>"_s;
        // The count is that of the names listed just below, so the heading and its lines agree.
        texte += u"<div>"_s + EnteteGenre(g, int32_t(noms.size())) + u"</div>"_s + lignes;
    }
    return texte;
}

// The subject is taken from the message at the start of the chain: answers are climbed to their
// parent, forwards are followed to the forwarded message, and each forward adds one mark. If
// message 9 answers 7, and 7 forwards 4 whose subject is "Sortie", message 9 shows "TR: Sortie".
QString TRequetesVisuMessagerie::StrObjetMessage(uint32_t AMessage) const {
    // Walked rather than recursed, with the messages met: a damaged file's loop of answers
    // or forwards ends at the first message met again, with that message's own subject.
    QString prefixe;
    QSet<uint32_t> vus;
    uint32_t m = AMessage;
    while (const TypeMessage *message = FMessages.Get(m)) {
        vus.insert(m);
        const uint32_t source = FDiscussions.MessageParent(m);
        // The parent is tried before the forwards, so an answer takes its subject from what it
        // answers. A parent number without a record counts as no parent, and the message is then
        // treated as the start of its chain.
        if (source != 0 && FMessages.Get(source)) {
            if (vus.contains(source)) return prefixe + message->Objet;
            m = source;
            continue;
        }
        // When several messages were forwarded together, the first of the set alone supplies the
        // subject.
        const TypeEnsembleCardinal transferes = FDiscussions.MessagesTransferesPar(m);
        if (transferes.Count() == 0 || vus.contains(transferes.GetVal(0)))
            return prefixe + message->Objet;
        prefixe += TAV_TEXTE(RS_AbreviationTransfert) + u": "_s;
        m = transferes.GetVal(0);
    }
    // Reached when a number has no record. An unknown starting message gives an empty text, and a
    // forward whose target has gone gives just the marks gathered so far.
    return prefixe;
}

// The short form says less the closer the date is: the time for today, the weekday and time for
// this week, the weekday and date for this year, and the numeric date otherwise. AComplet skips
// these steps and gives weekday, date and time.
QString TRequetesVisuMessagerie::StrDateHeureMessage(TDateTime ADate, bool AComplet) const {
    // Zero stands for no date. Infinite and not-a-number values are turned away before they reach
    // the formatting functions.
    if (ADate == 0.0 || !std::isfinite(ADate)) return QString();
    const QString heure = TCustomTime::FormatHeure(ADate);
    if (AComplet)
        return StrDateFormatVisu(u"ddd"_s, ADate) + u' ' + StrDateCourteNumeriqueVisu(ADate, true) +
               u' ' + heure;
    // The clock is read once, so that all the tests below compare with the same instant, even
    // around midnight.
    const TDateTime maintenant = Maintenant();
    const double aujourdhui = std::floor(maintenant);
    if (std::floor(ADate) == aujourdhui) return heure;
    // Goes back to the Monday of the current week: on a Wednesday JourIso gives 3, so two days are
    // taken off.
    const double lundi = aujourdhui - (JourIso(maintenant) - 1);
    // The week is tested before the year because it may begin in the previous one: on Thursday 2
    // January, Monday 30 December still shows as weekday and time. The upper bound keeps a later
    // day out, since a weekday alone would read as past.
    if (ADate >= lundi && ADate <= maintenant)
        return StrDateFormatVisu(u"dddd"_s, ADate) + u' ' + heure;
    int annee = 0, mois = 0, jour = 0;
    TMethodesCalendrier::DecoderDate(maintenant, annee, mois, jour);
    if (ADate >= TMethodesCalendrier::EncoderDate(annee, 1, 1) && ADate <= maintenant)
        return StrDateFormatVisu(u"dddd"_s, ADate) + u' ' +
               StrDateCourteNumeriqueVisu(ADate, false);
    return StrDateCourteNumeriqueVisu(ADate, true);
}

QString TRequetesVisuMessagerie::StrDateMessage(uint32_t AMessage, bool AComplet) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    if (!m) return QString();
    // A draft is dated by its creation, and a message of another status by its sending.
    return StrDateHeureMessage(m->Statut == SM_Brouillon ? m->DateCreation : m->DateEnvoi,
                               AComplet);
}

// Gives the body of a message. One that reports another message shows a notice in place of its own
// content, and otherwise the layout depends on the kind of sender.
QString TRequetesVisuMessagerie::StrHtmlContenuMessage(uint32_t AMessage) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    if (!m) return QString();
    const uint32_t signale = FDiscussions.MessageSignale(AMessage);
    if (signale != 0) {
        QString texte = RougeMessagerie(TAV_TEXTE(RS_UnContenuVousAEteSignale));
        // The address shown is that of the reported message, not of the report. If that message is
        // gone or has no address recorded, the first notice still stands alone.
        const TypeMessage *r = FMessages.Get(signale);
        if (r && !r->IPEmetteur.isEmpty())
            texte += RougeMessagerie(TAV_TEXTE(RS_IlAEteEnvoyeIP).replace(u"%s"_s, r->IPEmetteur));
        return texte;
    }
    // Content from responsible adults and pupils is treated as plain text: it is escaped, and the
    // pre element keeps its line breaks. Content from other senders goes through HtmlEnTexte
    // instead.
    if (m->GenreEmetteur == GIA_Responsable || m->GenreEmetteur == GIA_Eleve)
        return u"<pre style=\"font-family: arial; \">"_s + HtmlMessagerie(m->Contenu) + u"</pre>"_s;
    return u"<div>"_s + TRequetesVisuDestinataire::HtmlEnTexte(m->Contenu) + u"</div>"_s;
}

// Each link has the document's number as its target, so whatever handles the click must look the
// document up by that number. Documents without a record are passed over.
QString TRequetesVisuMessagerie::StrHtmlPiecesJointes(uint32_t AMessage) const {
    QString texte;
    for (const uint32_t d : FDocumentsMessages.DocumentsDeMessage(AMessage)) {
        const TypeDocJointEtablissement *doc = FDocuments.Get(d);
        if (!doc) continue;
        texte += u"<div><a href=\""_s + QString::number(d) + u"\">"_s +
                 HtmlMessagerie(doc->LienExterne.LibellePublie) + u"</a></div>"_s;
    }
    return texte;
}

// Looks for the last report that the holder of this possession made about its message, which is
// why it takes a possession and not a message. A date of zero means there was none and gives an
// empty text.
QString TRequetesVisuMessagerie::StrHtmlSignalement(uint32_t APossession) const {
    const TypePossessionMessage *p = FPossessions.Get(APossession);
    if (!p) return QString();
    const TDateTime date = FRequetesMessagerie.DateDernierSignalement(
        p->NumeroMessage, p->NumeroIndividu, p->GenreIndividu);
    if (date == 0.0) return QString();
    return RougeMessagerie(
        TAV_TEXTE(RS_VousAvezSignaleLe).replace(u"%s"_s, StrDateHeureMessage(date, true)));
}

QString TRequetesVisuMessagerie::StrHtmlEtiquette(uint32_t AEtiquette) const {
    const TypeEtiquetteMessage *e = FEtiquettes.Get(AEtiquette);
    if (!e) return QString();
    const TypeOrigineCreationEtiquetteMessage o = e->OrigineCreation;
    // Labels are drawn for these four origins only. For the others the empty text tells
    // StrHtmlEtiquettesMessage to skip the label.
    if (o != OCEM_Utilisateur && o != OCEM_Expl_Bleu && o != OCEM_Expl_Vert && o != OCEM_Expl_Rouge)
        return QString();
    // Two non-breaking spaces give a label without an abbreviation some visible width. They are
    // already entities, so escaping is applied to the real abbreviation alone.
    const QString abreviation =
        e->Abreviation.isEmpty() ? u"&nbsp;&nbsp;"_s : HtmlMessagerie(e->Abreviation);
    // The text colour is derived from the background, so the abbreviation stays readable on the
    // label's own colour.
    return u"<span title=\""_s + EncoderEntitesSgml(e->Libelle, true) +
           u"\" style=\"background-color: "_s + CouleurMessagerie(e->Couleur) + u"; color: "_s +
           CouleurMessagerie(CouleurTexteLisibleSurFond(e->Couleur)) + u";\">&nbsp;"_s +
           abreviation + u"&nbsp;</span>"_s;
}

QString TRequetesVisuMessagerie::StrHtmlEtiquettesMessage(uint32_t APossession) const {
    QString texte;
    for (const uint32_t e :
         FRequetesMessagerie.EtiquettesTrieesDeLaPossession(APossession).Items()) {
        const QString tag = StrHtmlEtiquette(e);
        // The space is added with the label and not before the test, so that skipped labels leave
        // no gap.
        if (!tag.isEmpty()) texte += u"&nbsp;"_s + tag;
    }
    return texte;
}

// Compares both number and kind, and answers false for an unknown message.
bool TRequetesVisuMessagerie::EstEmetteur(uint32_t AMessage, uint32_t ANumero,
                                          TypeGenreIndividuAuteur AGenre) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    return m && m->NumeroEmetteur == ANumero && m->GenreEmetteur == AGenre;
}

// Builds the line above a message: sender, arrow, recipient, date, then ASuffixe, which is
// inserted as finished markup. The person given as visitor is shown as "Moi" on either side of the
// arrow.
QString TRequetesVisuMessagerie::StrHtmlLegendeMessage(uint32_t AMessage, uint32_t AVisiteur,
                                                       TypeGenreIndividuAuteur AGenreVisiteur,
                                                       const QString &AGraphiqueGroupe,
                                                       const QString &AGraphiqueFleche,
                                                       bool AAvecDate,
                                                       const QString &ASuffixe) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    // The suffix is returned even without a message, so the labels a caller passes in are kept.
    if (!m) return ASuffixe;
    // A draft shows its mark and date but no people, and the date appears whatever AAvecDate says.
    if (m->Statut == SM_Brouillon)
        return u"<span style=\"color: red;\">["_s + TAV_TEXTE(RS_Brouillon) + u"] </span>"_s +
               StrDateMessage(AMessage, true) + ASuffixe;
    QString texte = GrasMessagerie(EstEmetteur(AMessage, AVisiteur, AGenreVisiteur)
                                       ? TAV_TEXTE(RS_Moi)
                                       : StrHtmlIndividu(m->NumeroEmetteur, m->GenreEmetteur));
    texte += ImageMessagerie(AGraphiqueFleche, 5, 0, 5, 0);
    TCardinalDynArray destinataires;
    // Recipients are the possessions whose role is not that of sender, so the sender's own copy
    // does not count. Those without a record are left out as well.
    for (const uint32_t p : FPossessions.PossessionsDuMessage(AMessage))
        if (const TypePossessionMessage *r = FPossessions.Get(p);
            r && r->RoleIndividu != RIM_Emetteur)
            destinataires.append(p);
    if (destinataires.isEmpty()) {
        texte += u"  "_s;
    } else if (destinataires.size() == 1) {
        // No null test is needed here: the loop above kept only possessions whose record was
        // found.
        const TypePossessionMessage *r = FPossessions.Get(destinataires.first());
        texte += GrasMessagerie(r->NumeroIndividu == AVisiteur && r->GenreIndividu == AGenreVisiteur
                                    ? TAV_TEXTE(RS_Moi)
                                    : StrHtmlIndividu(r->NumeroIndividu, r->GenreIndividu));
    } else {
        // Several recipients are replaced by one icon. Its id carries the message number, so code
        // that handles the icon can tell which message it belongs to. With an empty image name
        // nothing is shown in its place.
        texte += ImageMessagerie(AGraphiqueGroupe, 0, 0, 0, 0, QString::number(AMessage),
                                 u"HintFiche"_s);
    }
    if (AAvecDate) texte += u"&nbsp;&nbsp;&nbsp;&nbsp;"_s + StrDateMessage(AMessage, true);
    return texte + ASuffixe;
}

// Draws one message of a discussion as a framed block: optional subject, report notice, content,
// attachments, then AInterieur. ALegende and AInterieur must be finished markup. The margins are
// numbers written as text, because the px unit is added here.
QString TRequetesVisuMessagerie::StrHtmlCadreMessage(uint32_t APossession, uint32_t AMessage,
                                                     const QString &AInterieur,
                                                     const QString &ALegende, bool AAvecObjet,
                                                     TColor AFond, TColor ABordure,
                                                     const QString &AMargeGauche,
                                                     const QString &AMargeDroite) const {
    // The frame's id is the number of the possession and not of the message, so it designates one
    // person's copy.
    QString texte = u"<fieldset id=\""_s + QString::number(APossession) +
                    u"\" style=\"border-color: "_s + CouleurMessagerie(ABordure) +
                    u"; border-width: 1px; background-color: "_s + CouleurMessagerie(AFond) +
                    u"; margin-left: "_s + AMargeGauche + u"px; margin-right: "_s + AMargeDroite +
                    u"px; margin-bottom: 10px\"><legend>&nbsp;"_s + ALegende +
                    u"</legend><div style=\"margin: 5px;\">"_s;
    if (AAvecObjet)
        texte += u"<div style=\"font-weight: bold;\">"_s +
                 HtmlMessagerie(StrObjetMessage(AMessage)) + u"</div>"_s;
    return texte + StrHtmlSignalement(APossession) + StrHtmlContenuMessage(AMessage) +
           StrHtmlPiecesJointes(AMessage) + AInterieur + u"</div></fieldset>"_s;
}

// The lighter layout for quoted messages, without a frame, subject or report notice. AAvecTrait
// draws a grey line under the block to part it from the next one.
QString TRequetesVisuMessagerie::StrHtmlCorpsMessage(uint32_t AMessage, const QString &AMargeGauche,
                                                     const QString &ALegende,
                                                     bool AAvecTrait) const {
    return (AAvecTrait ? u"<div style=\"margin-top: 5px; border-bottom: 1px; border-left: 0px; "
                         u"border-right: 0px; border-top: 0px; border-style: solid; "
                         u"border-color: #D5D5D5;\">"_s
                       : u"<div style=\"margin-top: 5px;\">"_s) +
           ALegende + u"<div style=\"margin-left: "_s + AMargeGauche + u";\">"_s +
           StrHtmlContenuMessage(AMessage) + StrHtmlPiecesJointes(AMessage) + u"</div></div>"_s;
}

// Sets finished markup apart as a quotation: a grey line, then a block indented by 10% and 80%
// wide.
QString TRequetesVisuMessagerie::StrHtmlCitation(const QString &AHtml) {
    return u"<div style=\"margin: 5px; border-bottom: 1px; border-left: 0px; border-right: 0px; "
           u"border-top: 0px; border-style: solid; border-color: #D5D5D5;\"></div>"
           u"<div style=\"margin-left: 10%; width: 80%;\">"_s +
           AHtml + u"</div>"_s;
}

// Lays out the messages in the order given, with the visitor's own ones indented. Numbers without
// a record are skipped.
QString TRequetesVisuMessagerie::StrHtmlListeMessages(std::span<const uint32_t> AMessages,
                                                      uint32_t AVisiteur,
                                                      TypeGenreIndividuAuteur AGenreVisiteur,
                                                      const QString &AGraphiqueGroupe,
                                                      const QString &AGraphiqueFleche) const {
    QString texte;
    for (size_t i = 0; i < AMessages.size(); ++i) {
        const uint32_t m = AMessages[i];
        if (!FMessages.Get(m)) continue;
        const QString legende = StrHtmlLegendeMessage(m, AVisiteur, AGenreVisiteur,
                                                      AGraphiqueGroupe, AGraphiqueFleche, true, {});
        // The separating line goes under a message unless it is the last of the list, so three
        // messages have two lines.
        texte +=
            StrHtmlCorpsMessage(m, EstEmetteur(m, AVisiteur, AGenreVisiteur) ? u"50"_s : u"0"_s,
                                legende, i + 1 < AMessages.size());
    }
    // An empty list stays empty instead of becoming an empty quotation, which lets
    // StrHtmlMessagesTransferes test the result.
    return texte.isEmpty() ? texte : StrHtmlCitation(texte);
}

// Returns the given messages and those they forward, without duplicates, from the newest to the
// oldest.
QList<uint32_t>
TRequetesVisuMessagerie::MessagesEtTransferts(std::span<const uint32_t> AMessages) const {
    // The result starts as a copy, so the loop can append to it while still walking AMessages.
    QList<uint32_t> liste(AMessages.begin(), AMessages.end());
    // The messaging queries end a branch at a message met again: a forward of itself
    // lists nothing twice.
    for (const uint32_t m : AMessages)
        for (const uint32_t t : FRequetesMessagerie.MessagesTransferesDuMessage(m).Items())
            if (!liste.contains(t)) liste.append(t);
    // A message without a record counts as date zero and so goes after those with a real sending
    // date.
    const auto date = [this](uint32_t M) {
        const TypeMessage *r = FMessages.Get(M);
        return r ? r->DateEnvoi : 0.0;
    };
    // The stable sort keeps messages with the same date in the order in which they were listed.
    std::stable_sort(liste.begin(), liste.end(),
                     [&](uint32_t A, uint32_t B) { return date(A) > date(B); });
    return liste;
}

QString TRequetesVisuMessagerie::StrHtmlMessagesTransferes(
    std::span<const uint32_t> AMessages, uint32_t AVisiteur, TypeGenreIndividuAuteur AGenreVisiteur,
    TColor ABordure, const QString &AGraphiqueGroupe, const QString &AGraphiqueFleche) const {
    const QList<uint32_t> liste = MessagesEtTransferts(AMessages);
    const QString messages =
        StrHtmlListeMessages(std::span<const uint32_t>(liste.constData(), size_t(liste.size())),
                             AVisiteur, AGenreVisiteur, AGraphiqueGroupe, AGraphiqueFleche);
    // When no message could be laid out, the frame and its title are left out too.
    if (messages.isEmpty()) return QString();
    // The title counts the messages given, not those added by following their own forwards: two
    // messages that bring in three more are announced as 2, with five in the list.
    const QString titre =
        AMessages.size() == 1
            ? TAV_TEXTE(RS_1Messagetransfere)
            : TAV_TEXTE(RS_NMessagestransferes).replace(u"%d"_s, QString::number(AMessages.size()));
    return u"<fieldset style=\"border-color: "_s + CouleurMessagerie(ABordure) +
           u"; border-width: 1px; background-color: "_s +
           CouleurMessagerie(CouleurRGB(255, 255, 255)) + u";\"><legend>&nbsp;"_s + titre +
           u"</legend><div style=\"margin: 5px;\">"_s + messages + u"</div></fieldset>"_s;
}

// Draws the possessions in the order given, one frame for each whose message exists, and stops
// early when the page grows too long unless AToutAfficher is set.
QString TRequetesVisuMessagerie::StrHtmlDiscussion(
    std::span<const uint32_t> APossessions, bool AAvecHistorique, uint32_t AVisiteur,
    TypeGenreIndividuAuteur AGenreVisiteur, TColor ABordure, TColor ACouleurMoi,
    TColor ACouleurBrouillon, const QString &AGraphiqueGroupe, const QString &AGraphiqueFleche,
    bool AToutAfficher) const {
    QString texte;
    qsizetype affiches = 0;
    const TColor blanc = CouleurRGB(255, 255, 255);
    for (const uint32_t p : APossessions) {
        const TypePossessionMessage *possession = FPossessions.Get(p);
        if (!possession) continue;
        const uint32_t m = possession->NumeroMessage;
        const TypeMessage *message = FMessages.Get(m);
        if (!message) continue;
        // Counts the frames drawn, for the notice on messages left out at the end.
        ++affiches;
        // What is quoted under a message is settled in steps: the sources the visitor does not
        // possess if the history is asked for, replaced by the forwarded messages if there are
        // some, or else by the message it reports.
        QList<uint32_t> citees;
        if (AAvecHistorique)
            citees = FRequetesMessagerie.SourcesNonPossedees(m, AVisiteur, AGenreVisiteur).Items();
        const TypeEnsembleCardinal transferes = FDiscussions.MessagesTransferesPar(m);
        if (transferes.Count() > 0) {
            // The span passed below does not own its numbers, so the list has to be held in a
            // variable while it is read.
            const QList<uint32_t> f = transferes.Items();
            citees =
                MessagesEtTransferts(std::span<const uint32_t>(f.constData(), size_t(f.size())));
        } else if (const uint32_t signale = FDiscussions.MessageSignale(m); signale != 0) {
            citees = {signale};
        }
        // Here "Moi" stands for the holder of the possession, whereas the quoted messages below
        // are seen from AVisiteur. The labels of the possession go in as the suffix.
        const QString legende = StrHtmlLegendeMessage(
            m, possession->NumeroIndividu, possession->GenreIndividu, AGraphiqueGroupe,
            AGraphiqueFleche, true, StrHtmlEtiquettesMessage(p));
        const QString interieur = StrHtmlListeMessages(
            std::span<const uint32_t>(citees.constData(), size_t(citees.size())), AVisiteur,
            AGenreVisiteur, AGraphiqueGroupe, AGraphiqueFleche);
        const bool prive = FRequetesMessagerie.EstDansEchangePrive(m, APossessions);
        const bool brouillon = message->Statut == SM_Brouillon;
        TColor fond;
        QString gauche, droite;
        // The holder's sent messages sit 40 pixels further right than received ones, at the same
        // width: the private margins add up to 191 both ways (115 + 76 and 75 + 116), the others
        // to 61 (50 + 11 and 10 + 51). Change both sides together to keep this.
        if (possession->RoleIndividu == RIM_Emetteur) {
            // The draft colour comes before the private one, so a draft stands out in either kind
            // of exchange.
            fond = brouillon ? ACouleurBrouillon : (prive ? ACouleurMoi : blanc);
            gauche = prive ? u"115"_s : u"50"_s;
            droite = prive ? u"76"_s : u"11"_s;
        } else {
            fond = prive ? ACouleurMoi : blanc;
            gauche = prive ? u"75"_s : u"10"_s;
            droite = prive ? u"116"_s : u"51"_s;
        }
        // The subject is left out of the frames, since AAvecObjet is false here.
        texte +=
            StrHtmlCadreMessage(p, m, interieur, legende, false, fond, ABordure, gauche, droite);
        // The length is that of the markup, tested after the frame is added. At least one message
        // is therefore shown, and the text may pass the limit by the size of its last frame.
        if (!AToutAfficher && texte.size() > LongueurMaxDiscussion) {
            // With 40 possessions and 12 frames drawn, the notice announces 28 messages. The
            // link's target is a keyword and not an address: the code that handles the click has
            // to recognise it and ask for the full display.
            texte +=
                u"<div style=\"text-align: center;\"><div>"_s +
                TAV_TEXTE(RS_MessagesNonAffiches)
                    .replace(u"%d"_s, QString::number(qsizetype(APossessions.size()) - affiches)) +
                u"</div><div><a href=\"TOUTAFFICHER\">"_s + TAV_TEXTE(RS_AfficherTousMessages) +
                u"</a></div></div>"_s;
            break;
        }
    }
    return texte;
}

// Lays out a preview in a table: the icon beside the legend, then the subject and content in the
// second column. Attachments are not listed, and ALegende must be finished markup.
QString TRequetesVisuMessagerie::StrHtmlApercuMessage(uint32_t AMessage, const QString &AGraphique,
                                                      const QString &ALegende) const {
    return u"<table style=\"margin: 5px;\"><tr><td>"_s + ImageMessagerie(AGraphique, 1, 1, 5, 0) +
           u"</td><td><div style=\"margin-right: 15px;\">"_s + ALegende +
           u"</div></td></tr><tr><td></td><td style=\"font-weight: bold;\">"_s +
           HtmlMessagerie(StrObjetMessage(AMessage)) + u"</td></tr><tr><td></td><td>"_s +
           StrHtmlContenuMessage(AMessage) + u"</td></tr></table>"_s;
}

// Gives the bold subject, then the participants, either by name or as a count such as " - (5)
// Participants".
QString TRequetesVisuMessagerie::StrHtmlEnteteDiscussion(uint32_t AMessage, bool AAvecListe) const {
    if (!FMessages.Get(AMessage)) return QString();
    // The subject is escaped before it is put in bold, because GrasMessagerie inserts its argument
    // as it is.
    QString texte = GrasMessagerie(HtmlMessagerie(StrObjetMessage(AMessage)));
    const QStringList noms = ListeNomsParticipants(AMessage);
    if (AAvecListe) {
        const QString joints = noms.join(u", "_s);
        // Without names the whole line is dropped, so the heading does not stand alone.
        if (!joints.isEmpty())
            texte += u"<br/><div>"_s + TAV_TEXTE(RS_Participants) + u" : "_s +
                     HtmlMessagerie(joints) + u"</div>"_s;
    } else {
        texte += u"<span> - ("_s +
                 QString::number(FRequetesMessagerie.NombreParticipants(AMessage)) + u") "_s +
                 TAV_TEXTE(RS_Participants) + u"</span><br/>"_s;
    }
    return texte + u"<br/>"_s;
}
