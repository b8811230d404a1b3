/*
 * Builds the HTML and the short texts that show a news item: header, contents with documents and
 * answer fields, acknowledgement box, and recipients in several levels of detail. StrHtmlActualite
 * is the widest entry point; it puts the recipients before the contents in a preview and writes
 * the contents alone otherwise. Rows are read through the query objects, then filtered and grouped
 * by three small helpers that the recipient methods share. Recipient naming is left to
 * TRequetesVisuDestinataire. The StrHtml methods return markup, whereas StrResumeDestinataires,
 * StrDestinataireUnique and StrNomPersonne return plain text that still needs encoding before it
 * goes into a page.
 */
#include "queries/communication/RequetesVisuInternetActualite.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"
#include "queries/communication/RequetesVisuDestinataire.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/stages/RequetesVisuMaitreDeStage.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteChoix.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/RequetesInternetActualite.h"

#include <QSet>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(RequetesVisu_InternetActualite, RS_PasTitre, "sans titre")
TAV_RESSOURCE(VuzGlossaireActualite, RS_SaisirReponse, "Saisissez votre réponse ici !")
TAV_RESSOURCE(VuzGlossaireActualite, RS_AiPrisConnaissance,
              "J'ai pris connaissance de cette information")
TAV_RESSOURCE(VuzGlossaireActualite, RS_CeSondageEstAnonyme, "Ce sondage est anonyme")
TAV_RESSOURCE(VuzGlossaireActualite, RS_CeSondageEstNominatif, "Ce sondage est nominatif")

namespace {
// The order here is the order in which the kinds appear in the recipient block and in the summary.
constexpr TypeGenreInternetEntite GenresEntitesActualite[] = {
    InternetEntite_Classe, InternetEntite_Groupe, InternetEntite_ClasseAvecElevesRattaches};
// The first limit bounds the names in a tooltip, for entities and for individuals alike; the
// second bounds the individual names shown directly.
constexpr int32_t LimiteHintActualite = 30, LimiteVisibleActualite = 20;

QString EchapperActualite(const QString &ATexte) { return EncoderEntitesSgml(ATexte, false); }
QString TexteActualite(TypeTexteDestinataire A) { return TRequetesVisuDestinataire::Texte(A); }
// The span points into the list's own storage, so the list must outlive it. Passing a temporary
// list inside a call works because the temporary lives until the end of the whole expression;
// storing the span in a variable would leave it dangling.
std::span<const uint32_t> VueActualite(const QList<uint32_t> &A) {
    return {A.constData(), size_t(A.size())};
}
// Leaves both the div and the span open, so that callers can add a count or names to the heading.
// Each caller has to close the two itself.
QString TitreGras(const QString &ATexte) {
    return u"<div><span style=\"font-weight: bold;\">"_s + ATexte;
}
// "a, b, c." with each name escaped.
QString ListeNoms(const QStringList &ANoms) {
    // An empty list gives an empty string, not a lone full stop.
    QStringList e;
    for (const QString &n : ANoms) e << EchapperActualite(n);
    return e.isEmpty() ? QString() : e.join(u", "_s) + u'.';
}
} // namespace

QList<uint32_t>
TRequetesVisuInternetActualite::IndividusDeGenre(uint32_t AActualite,
                                                 TypeGenreInternetIndividu AGenre) const {
    // Rows flagged AutoGenereDeEntite are left out, so only people added in their own right
    // remain. The result keeps the order of the rows and any repeated person; callers that need
    // distinct people pass it through a set.
    QList<uint32_t> r;
    for (const uint32_t p : FIndividus.PublicsDActualite(AActualite))
        if (const auto *l = FIndividus.Get(p);
            l && l->GenreIndividu == AGenre && !l->AutoGenereDeEntite)
            r.append(l->NumeroIndividu);
    return r;
}

int32_t
TRequetesVisuInternetActualite::NombreEntitesDeGenre(uint32_t AActualite,
                                                     TypeGenreInternetIndividu AGenre) const {
    // Counts rows, not distinct entities: a class and a group both addressed to teachers count as
    // 2. The callers only ask whether the result is zero.
    int32_t n = 0;
    for (const uint32_t p : FEntites.PublicsDActualite(AActualite))
        if (const auto *l = FEntites.Get(p); l && l->GenreIndividu == AGenre) ++n;
    return n;
}

QList<uint32_t>
TRequetesVisuInternetActualite::EntitesDeGenre(uint32_t AActualite,
                                               TypeGenreInternetEntite AGenre) const {
    // The set leaves each entity once, so the size of the result can be shown as a count.
    TypeEnsembleCardinal s;
    for (const uint32_t e : FEntites.EntitesDActualite(AActualite, AGenre)) s.Add(e);
    return s.Items();
}

// Names come back already encoded, so callers insert the result into markup as it is; encoding it
// again would show the entities as text. A missing item or an author kind not listed gives an
// empty string.
QString TRequetesVisuInternetActualite::StrAuteur(uint32_t AActualite) const {
    const TypeInternetActualite *a = FActualites.Get(AActualite);
    if (!a) return QString();
    switch (a->GenreIndividu) {
    case GIA_Administratif: return u"SPR"_s;
    case GIA_Personnel:
        return EchapperActualite(FPersonnels.StrNom(a->NumeroIndividu, MNP_Civ_Nom_IPrenom));
    case GIA_Professeur:
        return EchapperActualite(FProfesseurs.StrNom(a->NumeroIndividu, MNP_Civ_Nom_IPrenom));
    default: return QString();
    }
}

QString TRequetesVisuInternetActualite::StrTitre(uint32_t AActualite) const {
    const TypeInternetActualite *a = FActualites.Get(AActualite);
    if (!a) return QString();
    // The angle brackets around the placeholder are added before encoding, so the reader sees them
    // as characters and the browser does not take them for a tag.
    return EchapperActualite(
        a->Titre.isEmpty()
            ? u'<' + ChargerChaineRessourceTraduite(RequetesVisu_InternetActualite_RS_PasTitre) +
                  u'>'
            : a->Titre);
}

QString TRequetesVisuInternetActualite::StrHtmlTexteContenu(uint32_t AContenu) const {
    const TypeInternetActualiteContenu *c = FContenus.Get(AContenu);
    // A content without text gives nothing at all, so it leaves no empty div behind.
    if (!c || c->Texte.isEmpty()) return QString();
    return u"<div>"_s + TRequetesVisuDestinataire::HtmlEnTexte(c->Texte) + u"</div>"_s;
}

QString TRequetesVisuInternetActualite::StrHtmlEnTete(uint32_t AActualite,
                                                      const QString &AIcone) const {
    // Only the first content in sorted order is previewed under the title. An item without any
    // content gets no header, and this test is also what allows first() further down.
    const TypeListeCardinal contenus = FContenus.ContenusDActualiteTries(AActualite);
    if (contenus.Count() == 0) return QString();
    return u"<table style=\"margin: 5px;\"><tr><td><img src=\""_s +
           EncoderEntitesSgml(AIcone, true) +
           u"\"/></td><td><div style=\"font-weight: bold; margin-right: 15px; margin-top: 3px\">"_s +
           StrAuteur(AActualite) +
           u"</div></td></tr><tr><td></td><td style=\"font-weight: bold;\">"_s +
           StrTitre(AActualite) + u"</td></tr><tr><td></td><td>"_s +
           StrHtmlTexteContenu(contenus.Items().first()) + u"</td></tr></table>"_s;
}

QString TRequetesVisuInternetActualite::StrHtmlDocumentsContenu(uint32_t AContenu) const {
    QString texte;
    // A link whose document can't be found is skipped and the others are still listed.
    for (const uint32_t d : FDocumentsContenus.DocumentsDeContenu(AContenu)) {
        const TypeDocJointEtablissement *doc = FDocuments.Get(d);
        if (!doc) continue;
        // The href holds the bare document number, not an address.
        texte += u"<div><a href=\""_s + QString::number(d) + u"\">"_s +
                 EchapperActualite(doc->LienExterne.LibellePublie) + u"</a></div>"_s;
    }
    return texte;
}

QString TRequetesVisuInternetActualite::StrHtmlReponse(uint32_t AContenu, bool AApercu,
                                                       uint32_t APublic) const {
    const TypeInternetActualiteContenu *c = FContenus.Get(AContenu);
    if (!c) return QString();
    const TypeGenreReponseInternetActualite genre = c->GenreReponse;
    // Only these three answer kinds have an input field; a content of another kind gets nothing
    // here.
    if (genre != Textuelle && genre != ChoixUnique && genre != ChoixMultiple) return QString();
    const QString invite = ChargerChaineRessourceTraduite(VuzGlossaireActualite_RS_SaisirReponse);
    const QString id = QString::number(AContenu);
    if (genre == Textuelle) {
        // The preview shows the prompt in the field and looks up no answer. It also carries no id,
        // since it belongs to no recipient.
        if (AApercu)
            return u"<div><textarea style=\"width:100%;\" rows=\"4\" readonly>"_s + invite +
                   u"</textarea></div>"_s;
        // r is null when this recipient has no answer yet, and the prompt then fills the field. A
        // stored answer wins even if its text is empty, so a cleared answer does not bring the
        // prompt back.
        const TypeInternetActualiteReponse *r =
            FReponses.Get(FReponses.NumeroReponse(AContenu, APublic));
        // The id carries the content's number and maxlength the size set on the content.
        return u"<div><textarea style=\"width:100%;\" id=\""_s + id +
               u"\" rows=\"4\" maxlength=\""_s + QString::number(c->TailleReponse) + u"\">"_s +
               (r ? EchapperActualite(r->TexteReponse) : invite) + u"</textarea></div>"_s;
    }
    // From here on the kind is one of the two choice kinds, so a single flag separates radio
    // buttons from check boxes.
    const bool unique = genre == ChoixUnique;
    const QString type = unique ? u"radio"_s : u"checkbox"_s;
    const QString nom = unique ? u"choixunique"_s : u"choixmultiple"_s;
    // A preview skips the lookup, so APublic has no effect on it.
    const TypeInternetActualiteReponse *r =
        AApercu ? nullptr : FReponses.Get(FReponses.NumeroReponse(AContenu, APublic));
    QString texte;
    for (const uint32_t ch : FChoix.ChoixDuContenu(AContenu)) {
        const TypeInternetActualiteChoix *choix = FChoix.Get(ch);
        if (!choix) continue;
        const QString t = EchapperActualite(choix->Texte);
        // Preview inputs have neither name, id nor value: they show the choices without tying them
        // to a recipient.
        if (AApercu) {
            texte += u"<div><input type=\""_s + type + u"\" readonly/>"_s + t + u"</div>"_s;
            continue;
        }
        const QString rang = QString::number(choix->Rang);
        // fin starts with the quote that closes the value attribute, so each variant must keep it.
        // Without a stored answer, rank 3 gives value="3"/>.
        QString fin = u"\"/>"_s;
        if (r) {
            // The stored answer is a set of byte-sized ranks, so a larger rank must be refused
            // before the cast. Without the test, rank 257 would become 1 and appear ticked
            // whenever choice 1 was.
            const bool coche =
                choix->Rang <= 255 && r->ReponseEnumere.Contient(uint8_t(choix->Rang));
            fin = coche ? u"\" checked />"_s : u"\" />"_s;
        }
        texte += u"<div><input type=\""_s + type + u"\" name=\""_s + nom + u"\" id=\""_s + id +
                 u"\" value=\""_s + rang + fin + t + u"</div>"_s;
    }
    return texte;
}

QString TRequetesVisuInternetActualite::StrHtmlAccuseReception(uint32_t AActualite, bool AApercu,
                                                               uint32_t APublic) const {
    // Anything other than an information item that asks for acknowledgement gets no box.
    if (!FRequetes.EstInformationAvecAR(AActualite)) return QString();
    const QString texte =
        ChargerChaineRessourceTraduite(VuzGlossaireActualite_RS_AiPrisConnaissance);
    if (AApercu)
        return u"<div style=\"margin-left: -2;\"><input type=\"checkbox\" readonly/>"_s + texte +
               u"</div>"_s;
    // The acknowledgement is stored as an answer to the first content in sorted order, so an item
    // without contents has nowhere to keep one and shows no box.
    const TypeListeCardinal contenus = FContenus.ContenusDActualiteTries(AActualite);
    if (contenus.Count() == 0) return QString();
    const uint32_t contenu = contenus.Items().first();
    // The mere existence of an answer counts as acknowledged; what it contains is not read. The
    // box is then ticked and disabled, so it can't be withdrawn from the page.
    if (FReponses.NumeroReponse(contenu, APublic) != 0)
        return u"<div style=\"margin-left: -2;\"><input type=\"checkbox\" checked disabled />"_s +
               texte + u"</div>"_s;
    // Not acknowledged yet: the id gives the content to which the acknowledgement belongs.
    return u"<div style=\"margin-left: -2;\"><input type=\"checkbox\" id=\""_s +
           QString::number(contenu) + u"\" name=\"connaissance\"/>"_s + texte + u"</div>"_s;
}

QString TRequetesVisuInternetActualite::StrHtmlContenus(uint32_t AActualite, bool AApercu,
                                                        uint32_t APublic, TColor ACouleur) const {
    const QString couleur = CouleurVersHtml(ACouleur);
    // Built once, because the same coloured rule follows the survey notice and separates the
    // contents.
    const QString separateur =
        u"<div style=\"width: 100%%; height: 1px; margin: 5px; background-color: "_s + couleur +
        u"\"></div>"_s;
    QString texte =
        u"<table style=\"width:100%;\"><tr style=\"background-color: white;\"><td style=\"border-color: "_s +
        couleur + u"; border-width: 1px; padding: 5px;\">"_s;
    // The anonymous case is tested first, so the nominative notice is written only for a survey
    // that is not anonymous.
    if (FRequetes.EstSondageAnonyme(AActualite))
        texte += u"<div>"_s +
                 ChargerChaineRessourceTraduite(VuzGlossaireActualite_RS_CeSondageEstAnonyme) +
                 u"</div>"_s + separateur;
    else if (FRequetes.EstSondage(AActualite))
        texte += u"<div>"_s +
                 ChargerChaineRessourceTraduite(VuzGlossaireActualite_RS_CeSondageEstNominatif) +
                 u"</div>"_s + separateur;
    const QList<uint32_t> contenus = FContenus.ContenusDActualiteTries(AActualite).Items();
    for (const uint32_t c : contenus) {
        // A preview passes recipient 0, whatever APublic holds.
        texte += u"<div>"_s + StrHtmlDocumentsContenu(c) + StrHtmlTexteContenu(c) +
                 StrHtmlReponse(c, AApercu, AApercu ? 0 : APublic) + u"</div>"_s;
        // The rule goes between contents, not after the last one. This counts on ranks running
        // from 1 without gaps: with three contents, ranks 1 and 2 are below 3 and get a rule, rank
        // 3 does not.
        if (FContenus.Rang(c) < contenus.size()) texte += separateur;
    }
    texte += u"</td></tr>"_s;
    // StrHtmlAccuseReception makes the same test, but without this one an empty table row would be
    // written for other items.
    if (FRequetes.EstInformationAvecAR(AActualite))
        texte +=
            u"<tr><td>"_s + StrHtmlAccuseReception(AActualite, AApercu, APublic) + u"</td></tr>"_s;
    return texte + u"</table>"_s;
}

// Outside a preview the recipient sees only the contents, with their own answers filled in. The
// preview adds a frame listing who receives the item and drops the recipient number, so no one's
// answers appear in it.
QString TRequetesVisuInternetActualite::StrHtmlActualite(uint32_t AActualite, bool AApercu,
                                                         uint32_t APublic, TColor ACouleur) const {
    if (!FActualites.Get(AActualite)) return QString();
    if (!AApercu) return StrHtmlContenus(AActualite, false, APublic, ACouleur);
    return u"<fieldset style=\"border-color:"_s + CouleurVersHtml(ACouleur) +
           u"; border-width: 1px; margin-bottom: 3px; margin-right: 2px;\"><legend>"_s +
           TexteActualite(TD_Destinataires) + u"</legend>"_s + StrHtmlDestinataires(AActualite) +
           u"</fieldset>"_s + StrHtmlContenus(AActualite, true, 0, ACouleur);
}

QString TRequetesVisuInternetActualite::StrHtmlDestinataires(uint32_t AActualite) const {
    // Three parts are built separately: entities, the kinds of people reached through them, and
    // individuals. Each gets its wrapper only if it holds something, which keeps headings from
    // standing alone.
    QString entites;
    for (const TypeGenreInternetEntite g : GenresEntitesActualite)
        entites += FDestinataires.StrEntitesDestinataires(
            LimiteHintActualite, VueActualite(EntitesDeGenre(AActualite, g)), g);
    if (!entites.isEmpty())
        entites = TitreGras(TexteActualite(TD_AuTitreDesClassesGroupes)) + u"</span>&nbsp;"_s +
                  entites + u"</div>"_s;
    QStringList libelles;
    // A label appears once per kind, however many entities carry that kind; kinds with no entity
    // row or no label are passed over.
    for (const TypeGenreInternetIndividu g : OrdreGenres) {
        const QString l =
            FDestinataires.StrGenreDestinataireDesEntites(NombreEntitesDeGenre(AActualite, g), g);
        if (!l.isEmpty()) libelles << l;
    }
    QString genres = libelles.join(u"- "_s);
    if (!genres.isEmpty()) genres = u"<div style=\"margin-left:20px;\">"_s + genres + u"</div>"_s;
    QString individus;
    // An anonymous survey does not list its individual recipients by name.
    if (!FRequetes.EstSondageAnonyme(AActualite))
        for (const TypeGenreInternetIndividu g : OrdreGenres)
            individus += FDestinataires.StrIndividusDestinataires(
                LimiteHintActualite, LimiteVisibleActualite,
                VueActualite(IndividusDeGenre(AActualite, g)), g);
    if (!individus.isEmpty())
        individus = TitreGras(TexteActualite(TD_ATitreIndividuel)) +
                    u"</span></div><div style=\"margin-left:20px;\">"_s + individus + u"</div>"_s;
    const QString texte = entites + genres + individus;
    // With all three parts empty, the text warns that there are no recipients.
    return texte.isEmpty() ? TexteActualite(TD_AucunDestinataire) : texte;
}

// Plain text with a line break, not HTML. Two classes sent to teachers and pupils, plus three
// individuals, give "2 Classes (Professeurs - Élèves)" in French, then "3 destinataires à titre
// individuel" on a second line; the order inside the parentheses follows OrdreGenres.
QString TRequetesVisuInternetActualite::StrResumeDestinataires(uint32_t AActualite) const {
    QString texte;
    for (const TypeGenreInternetEntite g : GenresEntitesActualite) {
        const QList<uint32_t> entites = EntitesDeGenre(AActualite, g);
        if (entites.isEmpty()) continue;
        if (!texte.isEmpty()) texte += u' ';
        // A lone entity is named; several of one kind are reduced to their number and the word for
        // the kind.
        texte += entites.size() == 1 ? FDestinataires.StrNomEntite(entites.first(), g)
                                     : QString::number(entites.size()) + u' ' +
                                           TRequetesVisuDestinataire::MotEntites(g);
    }
    if (!texte.isEmpty()) {
        texte += u" ("_s;
        for (const TypeGenreInternetIndividu g : OrdreGenres) {
            const QString libelle = TRequetesVisuDestinataire::LibelleGenreDesEntites(g);
            if (libelle.isEmpty() || NombreEntitesDeGenre(AActualite, g) == 0) continue;
            // Tells whether a label has already been written by looking at the last but one
            // character. Just after " (" it is the space, so no dash is added; after "Professeurs"
            // it is a letter, so " - " comes first. Changing the opening " (" would break this
            // test.
            if (texte.size() < 2 || texte[texte.size() - 2] != u' ') texte += u" - "_s;
            texte += libelle;
        }
        texte += u')';
    }
    // Adds up rows over the kinds in OrdreGenres, so a person entered twice counts twice. No names
    // are given, only the number.
    qsizetype n = 0;
    for (const TypeGenreInternetIndividu g : OrdreGenres)
        n += IndividusDeGenre(AActualite, g).size();
    if (n > 0) {
        if (!texte.isEmpty()) texte += u"\r\n"_s;
        // The wording is chosen for 1 or for several, then %d is replaced in the text itself.
        texte += TexteActualite(n == 1 ? TD_DestinataireATitreIndividuel
                                       : TD_DestinatairesATitreIndividuel)
                     .replace(u"%d"_s, QString::number(n));
    }
    return texte.isEmpty() ? TexteActualite(TD_AucunDestinataire) : texte;
}

QString TRequetesVisuInternetActualite::StrDestinataireUnique(uint32_t AActualite) const {
    // One entity row is enough to give up, since a class or group is not a single named person.
    if (!FEntites.PublicsDActualite(AActualite).isEmpty()) return QString();
    qsizetype lignes = 0;
    for (const uint32_t p : FIndividus.PublicsDActualite(AActualite))
        if (const auto *l = FIndividus.Get(p); l && !l->AutoGenereDeEntite) ++lignes;
    // The check is on rows, before any grouping by kind: a teacher and a parent make two rows and
    // give an empty result, even though each kind on its own has just one person.
    if (lignes > 1) return QString();
    // Walks the enum by value, so a kind placed outside the range from InternetIndividu_Professeur
    // to InternetIndividu_Inspecteur would not be found. At most one row is left at this point, so
    // the first kind with a person is the answer.
    for (int g = InternetIndividu_Professeur; g <= InternetIndividu_Inspecteur; ++g) {
        const auto genre = TypeGenreInternetIndividu(g);
        TypeEnsembleCardinal distincts;
        for (const uint32_t i : IndividusDeGenre(AActualite, genre)) distincts.Add(i);
        if (distincts.Count() == 1)
            return FDestinataires.StrNomIndividu(distincts.Items().first(), genre);
    }
    return QString();
}

QString TRequetesVisuInternetActualite::StrHtmlDestinatairesDetailles(uint32_t AActualite,
                                                                      bool ADetaille) const {
    QString texte;
    // Writes one heading for a set of entities. A single entity is named even when ADetaille is
    // false; several show their count, and their names only when it is true. ADeuxPoints supplies
    // the parenthesis that closes the count, so it has to begin with one.
    const auto bloc = [&](const QString &AUn, const QString &APlusieurs, const QString &ADeuxPoints,
                          const QList<uint32_t> &ANumeros, TypeGenreInternetEntite AGenre) {
        if (ANumeros.isEmpty()) return;
        QStringList noms;
        for (const uint32_t n : ANumeros) noms << FDestinataires.StrNomEntite(n, AGenre);
        if (ANumeros.size() == 1) {
            texte += TitreGras(AUn) + u"</span>&nbsp;<span>"_s + EchapperActualite(noms.first()) +
                     u"</span>&nbsp;</div>"_s;
        } else {
            texte += TitreGras(APlusieurs) + u" ("_s + QString::number(ANumeros.size());
            texte += ADetaille ? ADeuxPoints + u"</span>&nbsp;<span>"_s + ListeNoms(noms) +
                                     u"</span>&nbsp;</div>"_s
                               : u")</span>&nbsp;</div>"_s;
        }
    };
    // Both class kinds are merged under one heading, which works because both hold class numbers.
    // A class chosen under both kinds is counted and named once.
    TypeEnsembleCardinal classes;
    for (const uint32_t c : EntitesDeGenre(AActualite, InternetEntite_Classe)) classes.Add(c);
    for (const uint32_t c : EntitesDeGenre(AActualite, InternetEntite_ClasseAvecElevesRattaches))
        classes.Add(c);
    bloc(TexteActualite(TD_AuTitreDeLaClasse), TexteActualite(TD_AuTitreDesClasses), u") : "_s,
         classes.Items(), InternetEntite_Classe);
    bloc(TexteActualite(TD_AuTitreDuGroupe), TexteActualite(TD_AuTitreDesGroupes), u") :"_s,
         EntitesDeGenre(AActualite, InternetEntite_Groupe), InternetEntite_Groupe);
    // Works on distinct people, so the count always matches the names listed: 4, 7, 4 gives a
    // count of 2. Names follow the set's order rather than the alphabet, and an empty list returns
    // an empty string so that no heading is written.
    const auto personnes = [&](const QString &ALibelle, const QList<uint32_t> &ANumeros,
                               TypeGenreInternetIndividu AGenre) {
        TypeEnsembleCardinal s;
        for (const uint32_t n : ANumeros) s.Add(n);
        if (s.Count() == 0) return QString();
        QStringList noms;
        for (const uint32_t n : s.Items()) noms << FDestinataires.StrNomIndividu(n, AGenre);
        const QString tete = TitreGras(ALibelle) + u" ("_s + QString::number(s.Count());
        return ADetaille ? tete + u") : </span>"_s + ListeNoms(noms) + u"</div>"_s
                         : tete + u")</span></div>"_s;
    };
    // Labels for people reached through classes or groups. The two pupil-based kinds, which have
    // no title in TitreIndividus, get a wording of their own because the names listed under them
    // are those of pupils. An empty label makes the loop below skip the kind.
    const auto libelleEntites = [](TypeGenreInternetIndividu AGenre) -> QString {
        switch (AGenre) {
        case InternetIndividu_ParentEleve: return TexteActualite(TD_ResponsablesDesEleves);
        case InternetIndividu_MaitreDeStageEleve: return TexteActualite(TD_MaitresDeStageDesEleves);
        case InternetIndividu_MaitreDeStage: return QString();
        default: return TRequetesVisuDestinataire::TitreIndividus(AGenre);
        }
    };
    QString atteints;
    for (const TypeGenreInternetIndividu g : OrdreGenres) {
        const QString libelle = libelleEntites(g);
        if (!libelle.isEmpty())
            atteints +=
                personnes(libelle, FRequetes.IndividusDActualiteParEntites(AActualite, g), g);
    }
    if (!atteints.isEmpty())
        texte += u"<div style=\"margin-left:200px;\">"_s + atteints + u"</div>"_s;
    QString individuels;
    // The individuals are listed after removing those already reached through an entity under the
    // same kind, so nobody is shown twice for that kind. If teachers 5 and 8 were added by hand
    // and 5 also belongs to a chosen class, only 8 stays here.
    for (const TypeGenreInternetIndividu g : OrdreGenres) {
        QString libelle = TRequetesVisuDestinataire::TitreIndividus(g);
        if (libelle.isEmpty()) continue;
        // Kept in a variable so that begin() and end() used on the next line belong to the same
        // array; two separate calls would give iterators into two different results.
        const TCardinalDynArray parEntites = FRequetes.IndividusDActualiteParEntites(AActualite, g);
        const QSet<uint32_t> deja(parEntites.begin(), parEntites.end());
        QList<uint32_t> restants;
        for (const uint32_t n : IndividusDeGenre(AActualite, g))
            if (!deja.contains(n)) restants.append(n);
        // "Autres" only makes sense if the same kind was already listed above, so the wording
        // changes when entities reached at least one person of that kind. The remaining kinds keep
        // their usual title.
        if (!deja.isEmpty()) {
            if (g == InternetIndividu_Professeur) libelle = TexteActualite(TD_AutresProfesseurs);
            if (g == InternetIndividu_Personnel) libelle = TexteActualite(TD_AutresPersonnels);
            if (g == InternetIndividu_Eleve) libelle = TexteActualite(TD_AutresEleves);
        }
        // If everyone was already reached through entities, restants is empty and the label goes
        // unused.
        individuels += personnes(libelle, restants, g);
    }
    if (!individuels.isEmpty())
        texte += TitreGras(TexteActualite(TD_ATitreIndividuel)) +
                 u"</span></div><div style=\"margin-left:200px;\">"_s + individuels + u"</div>"_s;
    return texte.isEmpty() ? TexteActualite(TD_AucunDestinataire) : texte;
}

// Uses the same kind-to-table mapping as TRequetesVisuDestinataire::StrNomIndividu but another
// name format, the same for all kinds. The three pupil-based kinds again expect a pupil's number.
// The name is returned without encoding.
QString TRequetesVisuInternetActualite::StrNomPersonne(uint32_t ANumero,
                                                       TypeGenreInternetIndividu AGenre) const {
    switch (AGenre) {
    case InternetIndividu_Professeur: return FProfesseurs.StrNom(ANumero, MNP_Nom_Prenoms);
    case InternetIndividu_Personnel: return FPersonnels.StrNom(ANumero, MNP_Nom_Prenoms);
    case InternetIndividu_Parent: return FResponsables.StrNom(ANumero, MNP_Nom_Prenoms);
    case InternetIndividu_MaitreDeStage: return FMaitresDeStage.StrNom(ANumero, MNP_Nom_Prenoms);
    case InternetIndividu_Inspecteur: return FInspecteurs.StrNom(ANumero, MNP_Nom_Prenoms);
    case InternetIndividu_ParentEleve:
    case InternetIndividu_Eleve:
    case InternetIndividu_MaitreDeStageEleve: return FEleves.StrNom(ANumero, MNP_Nom_Prenoms);
    }
    return QString();
}
