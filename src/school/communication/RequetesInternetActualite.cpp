/*
 * Answers questions about news items: who is addressed, what is current for a person, what is
 * unread, and who has replied. A recipient is reached by name, through an individual audience row,
 * or through a class or group, through an entity audience row; most queries read one of the two
 * routes and a few join them. Contents decide whether an item is an information or a survey, and
 * replies hang on a pair of content and individual audience row. Nothing is stored here: each call
 * reads the tables and gathers numbers, in sets where one number may come from several rows.
 */
#include "school/communication/RequetesInternetActualite.h"

#include "core/dates/DateHeure.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetActualiteReponse.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationActualitePublicEntite.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/communication/RequetesDestinataire.h"
#include "school/cours/Cours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/EquipePedagogiquePersonnalisee.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPersonnel.h"
#include "school/stages/RequetesStage.h"

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace {
// Drops the time of day so that dates compare as whole days. With an end date of 45000, a clock at
// 45000.6 would already be past it; cut to 45000 it still falls on the last day.
TDateTime Aujourdhui() { return std::trunc(Maintenant()); }

// Merges into the set without emptying it, so successive calls build a union. The span only
// borrows the array for the duration of the call.
void Ajouter(TypeEnsembleCardinal &AEnsemble, const TCardinalDynArray &ANumeros) {
    AEnsemble.Add(std::span<const uint32_t>(ANumeros.constData(), ANumeros.size()));
}

// Codes up to 32 cover the space, tab, carriage return and line feed; the category test adds the
// controls from 127 to 159. A no-break space (160) is neither, so it is kept.
bool EstBlancOuControle(QChar AC) {
    return AC.unicode() <= 32 || AC.category() == QChar::Other_Control;
}
} // namespace

// Both ends of the publication period count, and an unknown item is simply not current. Published
// from 10 to 20 in a year ending on 50, an item is current on 10 and on 20 but not on 21;
// published from 10 to 50, it is still current on 60.
bool TRequetesInternetActualite::EstPublieeEtCourante(uint32_t AActualite, TDateTime ADate) const {
    const TypeInternetActualite *a = FActualites.Get(AActualite);
    if (!a || !a->InfoPubliee || a->DateDePublicationDebut > ADate) return false;
    // Published up to the year's end, it stays current past it (in summer).
    return ADate <= a->DateDePublicationFin || FAnnee.GetDerniereDate() <= a->DateDePublicationFin;
}

// Works in two steps: gather the classes and groups the person is tied to, then keep the entity
// rows that target one of them for the same kind of recipient. For the two kinds ending in Eleve,
// AIndividu is a pupil's number; for a parent or an internship master, the pupil comes from AEleve
// instead. The other kinds ignore AEleve.
TCardinalDynArray TRequetesInternetActualite::ActualitesParEntitesPourIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre, bool APublieesSeules, TDateTime ADate,
    uint32_t AEleve) const {
    const TDateTime date = ADate == 0 ? Aujourdhui() : ADate;
    // Two dates are kept apart: class and group membership is read at the date bounded by the
    // year, while publication is tested on the date as asked. Using the bounded one for both would
    // change which items count as current outside the year.
    const TDateTime dansAnnee = FAnnee.BornerDate(date);
    // Here the pupil stands for his guardians, so with no guardian having access to the parents'
    // space there is nobody to receive the item.
    if (AGenre == InternetIndividu_ParentEleve &&
        FRelationsResponsables.ResponsablesAvecAccesEspaceParents(AIndividu).isEmpty())
        return {};
    if (AGenre == InternetIndividu_MaitreDeStageEleve &&
        FRequetesStage.MaitresDeStageDeLEleve(AIndividu, false, false).isEmpty())
        return {};

    // The classes are held twice because an entity row can target a class alone or a class with
    // its attached pupils. The second set is the first plus the attachment class, so a pupil of
    // class 4 attached to class 9 matches plain rows for 4 only, and rows with attached pupils for
    // 4 and 9.
    TypeEnsembleCardinal classes, rattachees, groupes;
    const auto dEleve = [&](uint32_t AEleveVise) {
        const TCardinalDynArray c = FRequetesEleve.ClassesDEleveALaDate(AEleveVise, dansAnnee);
        Ajouter(classes, c);
        Ajouter(rattachees, c);
        // Zero means no attachment class at that date and must not enter the set.
        if (const uint32_t r = FRequetesEleve.ClasseDeRattachementADate(AEleveVise, dansAnnee))
            rattachees.Add(r);
        Ajouter(groupes,
                FRequetesEleve.GroupesDEleveALaDate(AEleveVise, dansAnnee, GAEV_SansImportance));
    };
    switch (AGenre) {
    case InternetIndividu_ParentEleve:
    case InternetIndividu_Eleve:
    case InternetIndividu_MaitreDeStageEleve: dEleve(AIndividu); break;
    case InternetIndividu_MaitreDeStage: dEleve(AEleve); break;
    case InternetIndividu_Parent:
        // The parent gets the pupil's classes and groups only if he is among that pupil's legal
        // guardians with access; otherwise the sets stay empty and no row can match.
        if (FRelationsResponsables.ResponsablesLegauxAvecAccesEspaceParents(AEleve).contains(
                AIndividu))
            dEleve(AEleve);
        break;
    case InternetIndividu_Professeur: {
        const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
        const TypeEtatsCours etats = TypeEtatsCours::Plein();
        classes = FRequetesCoursDeRessource.ClassesLieesAuProfesseur(
            AIndividu, true, true, true, true, true, true, statuts, etats);
        // No attachment applies to a teacher, so both kinds of class row are matched against the
        // same classes.
        rattachees = classes;
        groupes = FRequetesCoursDeRessource.GroupesLiesAuProfesseur(AIndividu, true, true, true,
                                                                    statuts, etats);
        break;
    }
    case InternetIndividu_Personnel:
        // Every customised team row of his, added to the team or taken out of it.
        for (const uint32_t p : FEquipesPersonnalisees.PersonnalisationsDuPersonnel(AIndividu))
            if (const TypeEquipePedagogiquePersonnalisee *r = FEquipesPersonnalisees.Get(p))
                classes.Add(r->NumeroClasse);
        rattachees = classes;
        Ajouter(groupes, FRequetesPersonnel.GroupesDesClassesDuPersonnel(AIndividu));
        break;
    // Any other kind, inspectors included, receives nothing through classes or groups.
    default: return {};
    }

    TypeEnsembleCardinal r;
    for (const uint32_t n : FPublicsEntites.TousLesNumeros()) {
        const TypeInternetRelationActualitePublicEntite *p = FPublicsEntites.Get(n);
        // The kind must match exactly: a row for parents is not found when asking for pupils, even
        // on the same class. Rows whose item no longer exists are passed over.
        if (p->GenreIndividu != AGenre || !FActualites.Existe(p->NumeroInternetActualite)) continue;
        if (APublieesSeules && !EstPublieeEtCourante(p->NumeroInternetActualite, date)) continue;
        // Stays null for an entity kind not listed below, and such a row then matches nothing.
        const TypeEnsembleCardinal *entites = nullptr;
        switch (p->GenreEntite) {
        case InternetEntite_Classe: entites = &classes; break;
        case InternetEntite_Groupe: entites = &groupes; break;
        case InternetEntite_ClasseAvecElevesRattaches: entites = &rattachees; break;
        }
        if (entites && entites->Contains(p->NumeroEntite)) r.Add(p->NumeroInternetActualite);
    }
    return r.GetItems();
}

TCardinalDynArray TRequetesInternetActualite::IndividusDePublicEntite(uint32_t APublic) const {
    const TypeInternetRelationActualitePublicEntite *p = FPublicsEntites.Get(APublic);
    if (!p) return {};
    return FRequetesDestinataire.IndividusDEntite(p->NumeroEntite, p->GenreEntite,
                                                  p->GenreIndividu);
}

TCardinalDynArray
TRequetesInternetActualite::IndividusDActualiteParEntites(uint32_t AActualite,
                                                          TypeGenreInternetIndividu AGenre) const {
    // A set, since someone belonging to two targeted classes would otherwise come back twice.
    TypeEnsembleCardinal r;
    for (const uint32_t n : FPublicsEntites.PublicsDActualite(AActualite))
        if (FPublicsEntites.Get(n)->GenreIndividu == AGenre) Ajouter(r, IndividusDePublicEntite(n));
    return r.GetItems();
}

// One entity row is enough to answer true, without counting the people behind it. Otherwise named
// recipients are added up kind by kind, stopping as soon as there are two.
bool TRequetesInternetActualite::APlusieursDestinataires(uint32_t AActualite) const {
    if (!FPublicsEntites.PublicsDActualite(AActualite).isEmpty()) return true;
    int32_t nombre = 0;
    // Relies on the enumeration values running without a gap from teacher to inspector; a kind
    // placed outside these bounds would not be counted.
    for (int g = InternetIndividu_Professeur; g <= InternetIndividu_Inspecteur; ++g) {
        nombre += FPublicsIndividus
                      .IndividusNominatifsDActualite(AActualite, TypeGenreInternetIndividu(g))
                      .Count();
        if (nombre > 1) return true;
    }
    return false;
}

// Adds the unread items addressed by name to those reaching the person only through an entity. An
// author kind with no recipient counterpart gives 0.
int32_t TRequetesInternetActualite::NombreActualitesNonLues(uint32_t AIndividu,
                                                            TypeGenreIndividuAuteur AGenre) const {
    TypeGenreInternetIndividu genre;
    switch (AGenre) {
    case GIA_Administratif:
    case GIA_Personnel: genre = InternetIndividu_Personnel; break;
    case GIA_Inspecteur: genre = InternetIndividu_Inspecteur; break;
    case GIA_Professeur: genre = InternetIndividu_Professeur; break;
    case GIA_MaitreDeStage: genre = InternetIndividu_MaitreDeStage; break;
    case GIA_Responsable: genre = InternetIndividu_Parent; break;
    case GIA_Eleve: genre = InternetIndividu_Eleve; break;
    default: return 0;
    }
    // An item is an information or a survey but not both, so the two sizes can be added without
    // counting one twice.
    int32_t r = int32_t(InformationsNonLuesDIndividu(AIndividu, genre).size() +
                        SondagesNonLusDIndividu(AIndividu, genre).size());
    // Parents and internship masters are left out because the entity search needs a pupil for
    // them, and none is known here.
    if (genre == InternetIndividu_Professeur || genre == InternetIndividu_Personnel ||
        genre == InternetIndividu_Eleve || genre == InternetIndividu_Inspecteur) {
        TypeEnsembleCardinal parEntites;
        Ajouter(parEntites, ActualitesParEntitesPourIndividu(AIndividu, genre, true, 0, 0));
        // An item that also has a row in his name is judged by that row alone: counted above if
        // unread, not counted if read. With 3 unread by name, entity items 5, 7 and 9, and a row
        // in his name for 7, the total is 3 + 2 = 5.
        for (const uint32_t a : FPublicsIndividus.ActualitesDIndividu(AIndividu, genre))
            parEntites.Remove(a);
        r += parEntites.Count();
    }
    return r;
}

// Adds to the caller's sets without clearing them, and leaves them untouched when the item is not
// current today. People reached both by entity and by name appear once.
void TRequetesInternetActualite::ProfesseursEtPersonnelsDestinataires(
    uint32_t AActualite, TypeEnsembleCardinal &AProfesseurs,
    TypeEnsembleCardinal &APersonnels) const {
    if (!EstPublieeEtCourante(AActualite, Aujourdhui())) return;
    const struct {
        TypeGenreInternetIndividu genre;
        TypeEnsembleCardinal &ensemble;
    } cibles[] = {{InternetIndividu_Professeur, AProfesseurs},
                  {InternetIndividu_Personnel, APersonnels}};
    for (const auto &c : cibles) {
        Ajouter(c.ensemble, IndividusDActualiteParEntites(AActualite, c.genre));
        Ajouter(c.ensemble, FPublicsIndividus.IndividusDActualite(AActualite, c.genre).Items());
    }
}

// Without any information content, the item is a survey, however many contents it has. An
// information must be its item's sole content: one mixed with a question, or two informations
// together, gives Aucun, as does an item with no content.
TRequetesInternetActualite::TGenreActualite
TRequetesInternetActualite::GenreDActualite(uint32_t AActualite) const {
    const TypeListeCardinal contenus = FContenus.ContenusDActualite(AActualite);
    if (contenus.Count() == 0) return TGenreActualite::Aucun;
    bool information = false;
    for (const uint32_t c : contenus) {
        const TypeGenreReponseInternetActualite g = FContenus.GenreReponse(c);
        if (g == AvecAR || g == SansAR) information = true;
    }
    if (!information) return TGenreActualite::Sondage;
    if (contenus.Count() != 1) return TGenreActualite::Aucun;
    return FContenus.GenreReponse(contenus[0]) == AvecAR ? TGenreActualite::InformationAvecAR
                                                         : TGenreActualite::InformationSansAR;
}

bool TRequetesInternetActualite::EstInformation(uint32_t AActualite) const {
    const TGenreActualite g = GenreDActualite(AActualite);
    return g == TGenreActualite::InformationAvecAR || g == TGenreActualite::InformationSansAR;
}

bool TRequetesInternetActualite::EstInformationSansAR(uint32_t AActualite) const {
    return GenreDActualite(AActualite) == TGenreActualite::InformationSansAR;
}

bool TRequetesInternetActualite::EstInformationAvecAR(uint32_t AActualite) const {
    return GenreDActualite(AActualite) == TGenreActualite::InformationAvecAR;
}

bool TRequetesInternetActualite::EstSondage(uint32_t AActualite) const {
    return GenreDActualite(AActualite) == TGenreActualite::Sondage;
}

bool TRequetesInternetActualite::EstSondageAnonyme(uint32_t AActualite) const {
    return EstSondage(AActualite) && FActualites.EstReponseAnonyme(AActualite);
}

// A zero date means today. Rows the recipient has marked as deleted are skipped, and the result
// follows the order of the rows.
TypeListeCardinal TRequetesInternetActualite::ActualitesPublieesDIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre, TDateTime ADate) const {
    const TDateTime date = ADate == 0 ? Aujourdhui() : ADate;
    TypeListeCardinal r;
    for (const uint32_t n : FPublicsIndividus.PublicsDIndividu(AIndividu, AGenre)) {
        const TypeInternetRelationActualitePublicIndividu *p = FPublicsIndividus.Get(n);
        if (!p->ActualiteSupprimee && EstPublieeEtCourante(p->NumeroInternetActualite, date))
            r.Add(p->NumeroInternetActualite);
    }
    return r;
}

TCardinalDynArray
TRequetesInternetActualite::InformationsNonLuesDIndividu(uint32_t AIndividu,
                                                         TypeGenreInternetIndividu AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t a : ActualitesPublieesDIndividu(AIndividu, AGenre, 0))
        if (!FPublicsIndividus.EstActualiteLue(a, AIndividu, AGenre) && EstInformation(a)) r.Add(a);
    return r.GetItems();
}

TCardinalDynArray
TRequetesInternetActualite::SondagesNonLusDIndividu(uint32_t AIndividu,
                                                    TypeGenreInternetIndividu AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t a : ActualitesPublieesDIndividu(AIndividu, AGenre, 0))
        if (!FPublicsIndividus.EstActualiteLue(a, AIndividu, AGenre) && EstSondage(a)) r.Add(a);
    return r.GetItems();
}

// An information without acknowledgement answers false before any reply is looked up; for the
// rest, one reply to one content suffices.
bool TRequetesInternetActualite::ADesReponses(uint32_t AActualite) const {
    if (!FActualites.Existe(AActualite) || EstInformationSansAR(AActualite)) return false;
    for (const uint32_t c : FContenus.ContenusDActualite(AActualite))
        if (!FReponses.ReponsesDeContenu(c).isEmpty()) return true;
    return false;
}

// Every content must have a reply from this person: answering one question of two gives false.
// Someone without an individual row also gets false, since his reply number is 0. An information
// without acknowledgement expects no reply and counts as answered.
bool TRequetesInternetActualite::EstRepondueParIndividu(uint32_t AActualite,
                                                        TypeGenreInternetIndividu AGenre,
                                                        uint32_t AIndividu) const {
    if (EstInformationSansAR(AActualite)) return true;
    for (const uint32_t c : FContenus.ContenusDActualite(AActualite))
        if (ReponseDIndividu(c, AGenre, AIndividu) == 0) return false;
    return true;
}

// Goes from each reply to its audience row to find the person; replies whose row is gone are
// skipped, and someone who answered several contents is listed once.
TCardinalDynArray
TRequetesInternetActualite::RepondantsDActualite(uint32_t AActualite,
                                                 TypeGenreInternetIndividu AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t c : FContenus.ContenusDActualite(AActualite))
        for (const uint32_t n : FReponses.ReponsesDeContenu(c))
            if (const TypeInternetRelationActualitePublicIndividu *p = FPublicsIndividus.Get(
                    FReponses.Get(n)->NumeroInternetRelationActualitePublicIndividu);
                p && p->GenreIndividu == AGenre)
                r.Add(p->NumeroIndividu);
    return r.GetItems();
}

// Gives audience row numbers, not people. A single reply takes the row out, so a half-answered
// survey is absent here although EstRepondueParIndividu still says false.
TypeListeCardinal TRequetesInternetActualite::PublicsSansReponse(uint32_t AActualite) const {
    TypeListeCardinal r;
    for (const uint32_t p : FPublicsIndividus.PublicsDActualite(AActualite))
        if (FReponses.ReponsesDePublic(p).isEmpty()) r.Add(p);
    return r;
}

// Replies are keyed by audience row rather than by person, hence the detour through the content's
// item. Returns 0 when the person has no row or has not replied.
uint32_t TRequetesInternetActualite::ReponseDIndividu(uint32_t AContenu,
                                                      TypeGenreInternetIndividu AGenre,
                                                      uint32_t AIndividu) const {
    const uint32_t public_ =
        FPublicsIndividus.NumeroPublic(FContenus.NumeroActualite(AContenu), AGenre, AIndividu);
    return public_ ? FReponses.NumeroReponse(AContenu, public_) : 0;
}

bool TRequetesInternetActualite::DocumentJointAActualiteDePeriode(uint32_t ADocument,
                                                                  TDateTime APremier,
                                                                  TDateTime ADernier) const {
    for (const uint32_t c : FDocumentsContenus.ContenusDeDocument(ADocument))
        if (const TypeInternetActualite *a = FActualites.Get(FContenus.NumeroActualite(c))) {
            // The creation time is cut off so that the last day counts in full: created at
            // 45000.75, an item belongs to a period ending on 45000.
            const TDateTime jour = std::trunc(a->DateCreation);
            if (APremier <= jour && jour <= ADernier) return true;
        }
    return false;
}

// Follows the order of the contents and keeps repeats, so a document attached to two contents is
// listed twice.
TCardinalDynArray TRequetesInternetActualite::DocumentsJointsDActualite(uint32_t AActualite) const {
    TCardinalDynArray r;
    for (const uint32_t c : FContenus.ContenusDActualite(AActualite))
        r.append(FDocumentsContenus.DocumentsDeContenuParRelations(c));
    return r;
}

QString TRequetesInternetActualite::LibellesDocumentsJointsDActualite(uint32_t AActualite) const {
    // Unlike an event's join, an empty first label still takes its place: every label after
    // the first is preceded by the separator.
    QString r;
    bool premier = true;
    for (const uint32_t n : DocumentsJointsDActualite(AActualite)) {
        if (!premier) r += u",\r"_s;
        r += FDocuments.LibelleDocument(n);
        premier = false;
    }
    // Only the ends of the joined text are trimmed; the carriage returns between labels stay.
    // Commas are not blanks: labels "a" and "" join as "a,\r" and come out as "a,". If everything
    // is blank the bounds meet and the result is empty.
    qsizetype debut = 0, fin = r.size();
    while (debut < fin && EstBlancOuControle(r[debut])) ++debut;
    while (fin > debut && EstBlancOuControle(r[fin - 1])) --fin;
    return r.mid(debut, fin - debut);
}
