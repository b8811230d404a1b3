/*
 * Turns recipient numbers and kinds into names, labels and short HTML fragments for recipient
 * lists. Words come from one table of translatable strings indexed by enum; names come from the
 * query objects handed to the constructor, picked by kind. The naming and labelling methods return
 * plain text, which the fragment builders encode as they write markup, in one way for element text
 * and another for tooltips. A caller that puts a plain result into HTML itself has to encode it
 * first. A kind of person with no wording gives an empty string, and the builders then write no
 * fragment at all.
 */
#include "queries/communication/RequetesVisuDestinataire.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "core/texte/FragmentSgml.h"
#include "queries/cahierdetextes/RequetesVisuCahierDeTexte.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/ressources/RequetesVisuGroupe.h"
#include "queries/stages/RequetesVisuMaitreDeStage.h"
#include "queries/structure/RequetesVisuClasse.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// The two texts holding %d are templates: the caller replaces the mark with a count, so a
// translation has to keep it.
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Classes, "Classes")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Groupes, "Groupes")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_ClassesAvecElevesRattaches,
              "Classes (prise en compte des élèves rattachés)")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Eleves, "Élèves")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Responsables, "Responsables")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_UnEnvoiParEleve, "Un envoi par élève")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_UnEnvoiParResponsable, "Un envoi par responsable")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_MaitresDeStage, "Maîtres de stage")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Inspecteurs, "Inspecteurs pédagogiques")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Professeurs, "Professeurs")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Personnels, "Personnels")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AutresProfesseurs, "Autres professeurs")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Autrespersonnels, "Autres personnels")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AutresEleves, "Autres élèves")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_ResponsablesDesEleves, "Responsables des élèves")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_MaitresDeStageDesEleves, "Maîtres de stage des élèves")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AuTitreDesClassesGroupes, "Liés aux classes/groupes")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AuTitreDeLaClasse, "Liés à la classe")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AuTitreDesClasses, "Liés aux classes")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AuTitreDuGroupe, "Liés au groupe")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AuTitreDesGroupes, "Liés aux groupes")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_ATitreIndividuel, "À titre individuel")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AucunDestinataire,
              "Attention : il n'y a pas de destinataire")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_Destinataires, "Destinataires")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_DestinataireATitreIndividuel,
              "%d destinataire à titre individuel")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_DestinatairesATitreIndividuel,
              "%d destinataires à titre individuel")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AideUnEnvoiParResponsable,
              "les responsables ont reçu une seule information/un seul sondage : suffisant "
              "lorsque la diffusion est la même pour tous")
TAV_RESSOURCE(VuzGlossaireDestinataire, RS_AideUnEnvoiParEleve,
              "les responsables ont reçu une information/un sondage pour chacun de leur enfant : "
              "indispensable si vous attendiez une réponse pour chacun")

namespace {
// Texte() indexes this array with the raw enum value, so the entries must stand in exactly the
// order of TypeTexteDestinataire: TD_Classes is 0 and picks the first entry, TD_Eleves is 3 and
// picks the fourth. A new word goes at the same place in both lists; otherwise the words after it
// shift by one, and the compiler does not notice.
const TChaineRessource *const Textes[] = {
    &VuzGlossaireDestinataire_RS_Classes,
    &VuzGlossaireDestinataire_RS_Groupes,
    &VuzGlossaireDestinataire_RS_ClassesAvecElevesRattaches,
    &VuzGlossaireDestinataire_RS_Eleves,
    &VuzGlossaireDestinataire_RS_Responsables,
    &VuzGlossaireDestinataire_RS_UnEnvoiParEleve,
    &VuzGlossaireDestinataire_RS_UnEnvoiParResponsable,
    &VuzGlossaireDestinataire_RS_MaitresDeStage,
    &VuzGlossaireDestinataire_RS_Inspecteurs,
    &VuzGlossaireDestinataire_RS_Professeurs,
    &VuzGlossaireDestinataire_RS_Personnels,
    &VuzGlossaireDestinataire_RS_AutresProfesseurs,
    &VuzGlossaireDestinataire_RS_Autrespersonnels,
    &VuzGlossaireDestinataire_RS_AutresEleves,
    &VuzGlossaireDestinataire_RS_ResponsablesDesEleves,
    &VuzGlossaireDestinataire_RS_MaitresDeStageDesEleves,
    &VuzGlossaireDestinataire_RS_AuTitreDesClassesGroupes,
    &VuzGlossaireDestinataire_RS_AuTitreDeLaClasse,
    &VuzGlossaireDestinataire_RS_AuTitreDesClasses,
    &VuzGlossaireDestinataire_RS_AuTitreDuGroupe,
    &VuzGlossaireDestinataire_RS_AuTitreDesGroupes,
    &VuzGlossaireDestinataire_RS_ATitreIndividuel,
    &VuzGlossaireDestinataire_RS_AucunDestinataire,
    &VuzGlossaireDestinataire_RS_Destinataires,
    &VuzGlossaireDestinataire_RS_DestinataireATitreIndividuel,
    &VuzGlossaireDestinataire_RS_DestinatairesATitreIndividuel,
    &VuzGlossaireDestinataire_RS_AideUnEnvoiParResponsable,
    &VuzGlossaireDestinataire_RS_AideUnEnvoiParEleve,
};

// For text inside a quoted attribute, where a raw double quote would end the value early.
QString Attribut(const QString &ATexte) { return EncoderEntitesSgml(ATexte, true); }
// For text between tags, where a double quote has no special meaning.
QString Html(const QString &ATexte) { return EncoderEntitesSgml(ATexte, false); }
} // namespace

QString TRequetesVisuDestinataire::Texte(TypeTexteDestinataire ATexte) {
    // There is no range check, so ATexte has to be one of the enumerators.
    return ChargerChaineRessourceTraduite(*Textes[ATexte]);
}

QString TRequetesVisuDestinataire::HtmlEnTexte(const QString &AHtml) {
    // The order of the four steps matters. Tags are removed while stored entities are still
    // encoded, so a written "&lt;b&gt;" is not mistaken for a tag and survives as visible text.
    // Decoding before encoding keeps an entity such as "&amp;" from being encoded twice. Line
    // breaks become markup last, because the encoder would otherwise turn that markup into visible
    // text.
    return SautsDeLigneEnHtml(EncoderEntitesSgml(
        DecoderEntitesSgml(TRequetesVisuCahierDeTexte::TexteSansBalises(AHtml), true), false));
}

QString TRequetesVisuDestinataire::MotEntites(TypeGenreInternetEntite AGenre) {
    // A value outside these cases falls through to the empty string after the switch.
    switch (AGenre) {
    case InternetEntite_Classe: return Texte(TD_Classes);
    case InternetEntite_Groupe: return Texte(TD_Groupes);
    case InternetEntite_ClasseAvecElevesRattaches: return Texte(TD_ClassesAvecElevesRattaches);
    }
    return QString();
}

QString TRequetesVisuDestinataire::TitreIndividus(TypeGenreInternetIndividu AGenre) {
    // InternetIndividu_ParentEleve and InternetIndividu_MaitreDeStageEleve reach the default on
    // purpose of the lists: an empty title makes StrIndividusDestinataires skip the kind.
    switch (AGenre) {
    case InternetIndividu_Professeur: return Texte(TD_Professeurs);
    case InternetIndividu_Personnel: return Texte(TD_Personnels);
    case InternetIndividu_Parent: return Texte(TD_Responsables);
    case InternetIndividu_Eleve: return Texte(TD_Eleves);
    case InternetIndividu_MaitreDeStage: return Texte(TD_MaitresDeStage);
    case InternetIndividu_Inspecteur: return Texte(TD_Inspecteurs);
    default: return QString();
    }
}

QString TRequetesVisuDestinataire::LibelleGenreDesEntites(TypeGenreInternetIndividu AGenre) {
    // The kinds covered differ from TitreIndividus: here it is InternetIndividu_MaitreDeStageEleve
    // that has a label and InternetIndividu_MaitreDeStage that has none, and the two parent kinds
    // are told apart by how the sending was done.
    switch (AGenre) {
    case InternetIndividu_Professeur: return Texte(TD_Professeurs);
    case InternetIndividu_Personnel: return Texte(TD_Personnels);
    case InternetIndividu_Parent:
        // The " > " is a plain character here, not yet encoded: StrGenreDestinataireDesEntites
        // encodes the label, while a plain-text summary can use it as it is.
        return Texte(TD_Responsables) + u" > "_s + Texte(TD_UnEnvoiParResponsable);
    case InternetIndividu_ParentEleve:
        return Texte(TD_Responsables) + u" > "_s + Texte(TD_UnEnvoiParEleve);
    case InternetIndividu_Eleve: return Texte(TD_Eleves);
    case InternetIndividu_MaitreDeStageEleve: return Texte(TD_MaitresDeStage);
    case InternetIndividu_Inspecteur: return Texte(TD_Inspecteurs);
    default: return QString();
    }
}

QString TRequetesVisuDestinataire::StrNomEntite(uint32_t ANumero,
                                                TypeGenreInternetEntite AGenre) const {
    // Both class kinds carry a class number, so they share one lookup; only the group kind reads
    // the groups.
    switch (AGenre) {
    case InternetEntite_Classe:
    case InternetEntite_ClasseAvecElevesRattaches: return FClasses.StrNom(ANumero);
    case InternetEntite_Groupe: return FGroupes.StrNomDorvane(ANumero, false);
    }
    return QString();
}

QString TRequetesVisuDestinataire::StrNomIndividu(uint32_t ANumero,
                                                  TypeGenreInternetIndividu AGenre) const {
    switch (AGenre) {
    case InternetIndividu_Professeur: return FProfesseurs.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case InternetIndividu_Personnel: return FPersonnels.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case InternetIndividu_Parent: return FResponsables.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case InternetIndividu_MaitreDeStage:
        return FMaitresDeStage.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    case InternetIndividu_Inspecteur: return FInspecteurs.StrNom(ANumero, MNP_Civ_Nom_IPrenom);
    // For these three kinds ANumero is looked up among the pupils, so the name returned is a
    // pupil's, even when the kind speaks of a parent or a placement supervisor. Passing a parent's
    // own number with InternetIndividu_ParentEleve would look up the wrong person.
    case InternetIndividu_ParentEleve:
    case InternetIndividu_Eleve:
    case InternetIndividu_MaitreDeStageEleve: return FEleves.StrNom(ANumero, MNP_Nom_Prenom);
    }
    return QString();
}

QString TRequetesVisuDestinataire::StrEntitesDestinataires(int32_t ALimiteHint,
                                                           std::span<const uint32_t> ANumeros,
                                                           TypeGenreInternetEntite AGenre) const {
    // The set removes repeated numbers first, so the choice between a name and a count rests on
    // distinct entities: 12, 12 is shown as one name, not as a count of 2.
    TypeEnsembleCardinal entites;
    for (const uint32_t n : ANumeros) entites.Add(n);
    const QList<uint32_t> numeros = entites.Items();
    if (numeros.isEmpty()) return QString();
    if (numeros.size() == 1)
        return u"<span>"_s + Html(StrNomEntite(numeros[0], AGenre)) + u"</span>&nbsp;"_s;
    QString texte = u"<span title=\""_s;
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        if (i > 0) texte += u"\r\n"_s;
        texte += Attribut(StrNomEntite(numeros[i], AGenre));
        // The cut is tested after a name is written, and only when more names remain. With a limit
        // of 30, 30 entities give 30 names and no dots, while 31 give 30 names followed by "...".
        // At least one name is written even for a limit of 0.
        if (i + 1 >= ALimiteHint && i + 1 < numeros.size()) {
            texte += u"\r\n..."_s;
            break;
        }
    }
    // The count is the full number of distinct entities, including those the tooltip left out.
    return texte + u"\">"_s + QString::number(numeros.size()) + u' ' + MotEntites(AGenre) +
           u"</span>&nbsp;"_s;
}

QString
TRequetesVisuDestinataire::StrGenreDestinataireDesEntites(int32_t ANombre,
                                                          TypeGenreInternetIndividu AGenre) const {
    // ANombre only decides whether the label appears; its value is not written.
    if (ANombre <= 0) return QString();
    // The two parent kinds get a tooltip that explains the difference between one sending per
    // parent and one per pupil, as their labels alone are close.
    if (AGenre == InternetIndividu_Parent || AGenre == InternetIndividu_ParentEleve) {
        const bool parResponsable = AGenre == InternetIndividu_Parent;
        return u"<span title=\""_s +
               Attribut(
                   Texte(parResponsable ? TD_AideUnEnvoiParResponsable : TD_AideUnEnvoiParEleve)) +
               u"\">"_s + Html(LibelleGenreDesEntites(AGenre)) + u"</span>&nbsp;"_s;
    }
    const QString libelle = LibelleGenreDesEntites(AGenre);
    if (libelle.isEmpty()) return QString();
    return u"<span>"_s + Html(libelle) + u"</span>&nbsp;"_s;
}

QString
TRequetesVisuDestinataire::StrIndividusDestinataires(int32_t ALimiteHint, int32_t ALimiteVisible,
                                                     std::span<const uint32_t> ANumeros,
                                                     TypeGenreInternetIndividu AGenre) const {
    // The title is tested before any name is fetched, so a kind without one costs no lookups. An
    // empty list gives no heading either.
    const QString titre = TitreIndividus(AGenre);
    if (titre.isEmpty() || ANumeros.empty()) return QString();
    QStringList noms;
    noms.reserve(qsizetype(ANumeros.size()));
    // Numbers are not deduplicated here: a number given twice yields its name twice.
    for (const uint32_t n : ANumeros) noms << StrNomIndividu(n, AGenre);
    const qsizetype n = noms.size();
    const qsizetype v = ALimiteVisible, t = ALimiteHint;
    // Code units compared one by one, a prefix first. Only the names written need their
    // places: the visible ones, the tooltip's and the one past it.
    const qsizetype ecrits = std::min(n, std::max<qsizetype>(v, 0) + std::max<qsizetype>(t, 0) + 1);
    // Past the first ecrits places the order is unspecified, so the loop below must not read
    // further than that; raising the number of names it writes means raising ecrits too.
    std::partial_sort(noms.begin(), noms.begin() + ecrits, noms.end());
    QString texte = u"<div><span style=\"font-weight: bold;\">"_s + titre + u" : </span>"_s;
    // The position i counts from 1 so that it compares directly with the limits. With 2 visible, 2
    // in the tooltip and five names A to E, the text reads "A, B, ", then a tooltip with C, D and
    // "..."; E is never written. With only A to D, the tooltip ends after D without the dots
    // inside. With A and B, the line is "A, B." and has no tooltip.
    for (qsizetype i = 1; i <= n; ++i) {
        const QString &nom = noms[i - 1];
        if (i < n && i < v) {
            texte += Html(nom) + u", "_s;
        } else if (i == v && i < n) {
            // The last visible name leaves the title attribute open; one of the later branches has
            // to close it.
            texte += Html(nom) + u", <span title=\""_s;
        } else if (i > v && i < n && i - v < t) {
            texte += Attribut(nom) + u"\r\n"_s;
        } else if (i > v && i < n) {
            // The tooltip is full and names remain, so this branch writes its last name, closes
            // the attribute and the span, and stops the loop.
            texte += Attribut(nom) + u"\r\n...\">...</span>"_s;
            break;
        } else if (i > v && i - v <= t) {
            // This is the last name of all and it still fits the tooltip, so nothing is cut.
            texte += Attribut(nom) + u"\">...</span>"_s;
        } else {
            // Reached when the whole list fits in the visible part: the last name ends with a full
            // stop instead of a comma.
            texte += Html(nom) + u'.';
        }
    }
    return texte + u"</div>"_s;
}
