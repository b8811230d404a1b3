/*
 * Builds the display texts of a course from its row, its relations to resources and the tables
 * those relations point to. A typical call checks that the course exists, cuts the domain down to
 * the weeks of the year, walks the course's relations in index order, then names the resources in
 * the order of their own table's index. Row-level helpers take a TypeCours the caller already
 * holds, while those taking a number look the row up and give an empty or fixed text when it is
 * missing. Whether the grid runs in cycles or in weeks selects much of the vocabulary. The last
 * texts, on modifications, draw their date, cause and author from one merged record.
 */
#include "queries/cours/RequetesVisuCours.h"

#include "core/conteneurs/MappingCardinal.h"
#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "data/tables/index/ParcoursIndex.h"
#include "queries/base/TextesVisu.h"
#include "school/cours/OperationCours.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

// The texts are translated when loaded, and the %s places are filled by Format in argument order,
// so a translation has to keep their number and order. The abbreviations of the repartition modes
// are also read back by ModeRepartitionDAbreviation: if two of them become equal, the first one
// met in its search wins.
TAV_RESSOURCE(RequetesVisu_Cours, RS_MatiereNonDesignee, "- Non encore désignée -")
TAV_RESSOURCE(RequetesVisu_Cours, RS_DescriptifCours, "cours de %s de %s")
TAV_RESSOURCE(RequetesVisu_Cours, RS_LiaisonHoraires, "à")
TAV_RESSOURCE(RequetesVisu_Cours, RS_StatutEnseignement, "Enseignement")
TAV_RESSOURCE(RequetesVisu_Cours, RS_StatutConseil, "Conseil")
TAV_RESSOURCE(RequetesVisu_Cours, RS_StatutRemplacement, "Remplacement")
TAV_RESSOURCE(RequetesVisu_Cours, RS_StatutHistorique, "Historique")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionStd_Abrev, "S")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionAlt_Abrev, "A")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionStdQ__Abrev, "SQ")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionStdQCycle__Abrev, "SC")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionAltQ_Abrev, "AQ")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionAltQCycle_Abrev, "AC")
TAV_RESSOURCE(RequetesVisu_Cours, RS_FicCoursPersoAbrev, "P")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionStdPermut_Abrev, "3G")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionClasseQ_Abrev, "CQ")
TAV_RESSOURCE(RequetesVisu_Cours, RS_RepartitionClasseQCycle_Abrev, "CC")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioQ1, "Q1")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioQ2, "Q2")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioH, "H")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioQ, "Q")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioC1, "C1")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioC2, "C2")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioR, "R")
TAV_RESSOURCE(RequetesVisu_Cours, RS_PerioC, "C")
TAV_RESSOURCE(RequetesVisu_Cours, RS_ImpClasses, "Classes")
TAV_RESSOURCE(RequetesVisu_Cours, RS_ImpComposantes, "Composantes")
TAV_RESSOURCE(RequetesVisu_Cours, RS_ImpGroupes, "Groupes")
TAV_RESSOURCE(RequetesVisu_Cours, RS_ImpParties, "Parties")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursHebdomadaire, "Cours hebdomadaire")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursRegulier, "Cours régulier")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursQuinzaine, "Cours en quinzaine")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursCyclesAlternes, "Cours en cycles alternés")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursAPlacerSemaine, "Cours à placer en semaine %s")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CoursAPlacerCycle, "Cours à placer en cycle %s")
TAV_RESSOURCE(RequetesVisu_Cours, RS_Aujourdhui, "Aujourd'hui %s")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CauseAbsence, "Saisie d'absence")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CauseManuelle, "Annulation manuelle")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CauseAmenagement, "Aménagement")
TAV_RESSOURCE(RequetesVisu_Cours, RS_CauseModification, "Modification")

namespace {
QString TexteCours(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}

TCardinalDynArray Elements(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.GetItems(); }

// In the index's order, rows that no longer exist dropped. Most lists of a course hold one
// resource: that one needs no index walk, only its row.
template <class X, class I>
TCardinalDynArray Trier(const X &ATable, const I &AIndex, const TCardinalDynArray &ANumeros) {
    if (ANumeros.size() <= 1)
        return ANumeros.isEmpty() || ATable.Get(ANumeros.first()) ? ANumeros : TCardinalDynArray();
    TCardinalDynArray r;
    AIndex.TrierNumeros(r, ANumeros, false);
    return r;
}

// A course's numbers of one genre: a handful, kept without allocating.
using TNumerosCours = QVarLengthArray<uint32_t, 8>;

// Ascending, each once, as the sets of a course's resources hold them.
void AjouterUnique(TNumerosCours &ANumeros, uint32_t ANumero) {
    // The binary search gives the place where the number belongs, which keeps the list sorted for
    // the next search. With 3 and 9 held, adding 5 gives 3, 5, 9, and adding 9 again changes
    // nothing.
    const auto i = std::lower_bound(ANumeros.begin(), ANumeros.end(), ANumero);
    if (i == ANumeros.end() || *i != ANumero) ANumeros.insert(i, ANumero);
}

// Relies on the ascending order kept by AjouterUnique. A number that is absent is left alone, so a
// caller may remove a resource without checking that the course holds it.
void Enlever(TNumerosCours &ANumeros, uint32_t ANumero) {
    const auto i = std::lower_bound(ANumeros.begin(), ANumeros.end(), ANumero);
    if (i != ANumeros.end() && *i == ANumero) ANumeros.erase(i);
}

// Trier's order handed to AFaire number by number, with no list made for a single one.
template <class X, class I, class F>
void PourTries(const X &ATable, const I &AIndex, const TNumerosCours &ANumeros, F &&AFaire) {
    // A lone number is read straight from ANumeros, so AFaire must not change the list being
    // walked. StrCours respects this: while walking the groups it removes numbers from the classes
    // and the parts, which are other lists.
    if (ANumeros.size() <= 1) {
        for (const uint32_t n : ANumeros)
            if (ATable.Get(n)) AFaire(n);
        return;
    }
    TCardinalDynArray r;
    // The span only points into the local storage of ANumeros; the sorted numbers are written to
    // r, so the calls to AFaire below work on a separate list.
    AIndex.TrierNumeros(r, std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
                        false);
    for (const uint32_t n : r) AFaire(n);
}

// The course's relations meeting the domain, in the course index's order (genre, then
// resource), from the first of genre AGenre, or of every genre without it. A grid asks
// this of every course: the walk makes no list.
template <class F>
void PourRelationsDuCours(const TXiRelationCoursRessource &ARelations, uint32_t ACours,
                          std::optional<TypeGenreRessource> AGenre, TypeDomaine ADomaine,
                          F &&AVisite) {
    // The key holds just the fields the search needs, the others staying zero. The last argument
    // of InitSurCle goes with them: 2 when both course and genre are set, 1 when the course stands
    // alone.
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    if (AGenre) cle.GenreRessource = *AGenre;
    TParcoursIndex p;
    p.InitSurCle(ARelations.IndexCours(), &cle, AGenre ? 2 : 1);
    while (p.Suivant()) {
        const TypeRelationCoursRessource *r = ARelations.Get(p.Numero);
        // The walk has no upper bound of its own. Since the index keeps a course's relations
        // together by genre, the first row of another course or genre means that the wanted ones
        // are finished, and leaving there avoids running through the rest of the table.
        if (!r || r->NumeroCours != ACours || (AGenre && r->GenreRessource != *AGenre)) return;
        // A relation outside the domain is skipped without ending the walk, because the index is
        // not ordered by domain and a later relation may still meet it.
        if (!r->DomaineRelation.EstDisjoint(ADomaine)) AVisite(*r);
    }
}

// The separator before every text but the first of a non-empty result.
void Ajouter(QString &AResultat, const QString &ASeparateur, const QString &ATexte) {
    // The test bears on the accumulated text, not on a count: an empty first text leaves the
    // result empty, and the next one is then written without a separator. StrNomsDuGenre follows
    // another rule and keeps its own flag.
    if (AResultat.isEmpty()) {
        AResultat = ATexte;
        return;
    }
    AResultat += ASeparateur;
    AResultat += ATexte;
}

// Cycles past 62 stand for no week of the year.
TypeDomaine Borne(TypeDomaine ADomaine) { return ADomaine * DomainePlein; }

// The abbreviation of each mode, weeks then cycles, in mode order.
const TChaineRessource *AbreviationMode(TypeModeRepartition AMode, bool ACycles) {
    using enum TypeModeRepartition;
    // Simple, alternate and permutable modes read the same in both kinds of grid; the fortnightly
    // ones change their letter with ACycles. A null pointer means that the mode has no text, and a
    // value not listed here takes the abbreviation of a personalised course.
    switch (AMode) {
    case Aucun: return nullptr;
    case Simple: return &RequetesVisu_Cours_RS_RepartitionStd_Abrev;
    case Alterne:
    case AUnProf: return &RequetesVisu_Cours_RS_RepartitionAlt_Abrev;
    case SimpleQ:
    case QUnProf:
        return ACycles ? &RequetesVisu_Cours_RS_RepartitionStdQCycle__Abrev
                       : &RequetesVisu_Cours_RS_RepartitionStdQ__Abrev;
    case AlterneQ:
        return ACycles ? &RequetesVisu_Cours_RS_RepartitionAltQCycle_Abrev
                       : &RequetesVisu_Cours_RS_RepartitionAltQ_Abrev;
    case SimplePermutable: return &RequetesVisu_Cours_RS_RepartitionStdPermut_Abrev;
    case QuinzainesClasses:
        return ACycles ? &RequetesVisu_Cours_RS_RepartitionClasseQCycle_Abrev
                       : &RequetesVisu_Cours_RS_RepartitionClasseQ_Abrev;
    default: return &RequetesVisu_Cours_RS_FicCoursPersoAbrev;
    }
}

QString TexteAbreviation(TypeModeRepartition AMode, bool ACycles) {
    // A mode without abbreviation becomes an empty string, which ModeRepartitionDAbreviation
    // relies on to pass over that mode while searching.
    const TChaineRessource *r = AbreviationMode(AMode, ACycles);
    return r ? TexteCours(*r) : QString();
}

const TChaineRessource &MotPeriode(TypeGenrePeriode APeriode, bool ACycles) {
    // SemaineQ goes through the default branch together with any unlisted value.
    // StrAbreviationPeriode therefore filters out values above SemaineQ before coming here.
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
        return ACycles ? RequetesVisu_Cours_RS_PerioC1 : RequetesVisu_Cours_RS_PerioQ1;
    case TypeGenrePeriode::SemaineB:
        return ACycles ? RequetesVisu_Cours_RS_PerioC2 : RequetesVisu_Cours_RS_PerioQ2;
    case TypeGenrePeriode::SemaineAB:
        return ACycles ? RequetesVisu_Cours_RS_PerioR : RequetesVisu_Cours_RS_PerioH;
    default: return ACycles ? RequetesVisu_Cours_RS_PerioC : RequetesVisu_Cours_RS_PerioQ;
    }
}

// A floating number in the general format, with the locale's decimal separator.
QString NombreGeneral(double AValeur) {
    // Fifteen significant digits hide the binary rounding of decimal values: 0.1 stays 0.1, and
    // 2.0 gives "2" without a trailing part. QString::number writes a point whatever the locale,
    // hence the replacement: 2.5 becomes "2,5" where the separator is a comma.
    QString r = QString::number(AValeur, 'g', 15);
    return r.replace(u'.', ParametresLocale().SeparateurDecimal);
}

QString StrHeure(TDateTime ADate) {
    // The fractional part of the date is the share of the day, turned into rounded minutes: 0.75
    // gives 1080, so 18 hours and 00 minutes. The last modulo matters when rounding reaches the
    // full day: 1439.7 rounds to 1440 and folds to 0, so the hour never reads 24.
    const int32_t minutes = int32_t(std::lround((ADate - std::floor(ADate)) * 1440)) % 1440;
    return QString::asprintf("%02d", minutes / 60) + ParametresLocale().SeparateurHeure +
           QString::asprintf("%02d", minutes % 60);
}
} // namespace

// --- what the course is ---

QString TRequetesVisuCours::StrCours(uint32_t ACours, TypeDomaine ADomaine,
                                     TypeChainePartieDeClasse APartie, bool APourDorvane,
                                     const QString &ASeparateur,
                                     bool ASansPartiesGenereesParEleve) const {
    ADomaine = Borne(ADomaine);
    // An unknown course and a domain without any week of the year both give an empty text. The
    // domain is bounded first, so one made solely of later cycles counts as empty here.
    if (!FCours.Get(ACours) || ADomaine.EstVide()) return QString();
    using enum TypeGenreRessource;
    TNumerosCours groupes, classes, parties;
    // One walk without genre fills the three lists at once. Teachers, rooms and the other genres
    // are met on the way and ignored.
    PourRelationsDuCours(FRelations, ACours, std::nullopt, ADomaine,
                         [&](const TypeRelationCoursRessource &ARelation) {
                             switch (ARelation.GenreRessource) {
                             case Groupe: AjouterUnique(groupes, ARelation.NumeroRessource); break;
                             case Classe: AjouterUnique(classes, ARelation.NumeroRessource); break;
                             case PartieDivision:
                                 AjouterUnique(parties, ARelation.NumeroRessource);
                                 break;
                             default: break;
                             }
                         });
    TypeEnsembleCardinal couvertes, classesDesParties;
    // The covered classes only filter parts; parts are only ever removed from their list.
    const bool avecParties = !parties.isEmpty();
    QString r;
    // The order of the three passes is part of the result. Groups come first because naming one
    // removes its components from the classes and parts still to be written; classes come next
    // because they complete the set of covered classes that the parts are tested against. A course
    // holding a group and that group's own class thus shows the group alone.
    PourTries(FGroupes, APourDorvane ? FGroupes.IndexOrdreNomDorvane() : FGroupes.IndexOrdreNom(),
              groupes, [&](uint32_t g) {
                  Ajouter(r, ASeparateur,
                          FVisuRessources.StrNomRessourceFormatStandard(Groupe, g, APourDorvane,
                                                                        MNP_Nom, APartie));
                  // A group's components only take away the classes and parts beside it.
                  if (classes.isEmpty() && parties.isEmpty()) return;
                  // A class component removes the class and marks it as covered, which will also
                  // silence that class's parts. A part component removes just that part and leaves
                  // the other parts of its class in place.
                  for (const TypeGenreRessourceEtNumero &c :
                       FComposantes.ComposantesDuGroupe(g).GetItems()) {
                      if (c.Genre == Classe) {
                          Enlever(classes, c.Numero);
                          if (avecParties) couvertes.Add(c.Numero);
                      } else if (c.Genre == PartieDivision) {
                          Enlever(parties, c.Numero);
                      }
                  }
              });
    // Only the classes that no group took away are left here. Each one named is marked as covered
    // so that its parts are not repeated after it.
    PourTries(FClasses, FClasses.IndexOrdreNom(), classes, [&](uint32_t c) {
        Ajouter(r, ASeparateur, FVisuRessources.StrNomClasse(c));
        if (avecParties) couvertes.Add(c);
    });
    PourTries(FParties, FParties.IndexClasse(), parties, [&](uint32_t p) {
        // This test comes before the class is recorded: a part generated for a single pupil adds
        // neither its own name nor its class to the bracketed list at the end.
        if (ASansPartiesGenereesParEleve && FParties.EstGenereeParEleve(p)) return;
        const uint32_t classe = FParties.GetNumeroClasse(p);
        // The whole class is already told, by its own name or through a group containing it, so
        // naming one of its parts would add nothing.
        if (couvertes.Contains(classe)) return;
        classesDesParties.Add(classe);
        // In this form the parts are not named one by one. Their classes are gathered in a set,
        // which keeps each class once even when several of its parts follow the course.
        if (APartie == Partie_UniquementClasse) return;
        Ajouter(r, ASeparateur,
                APartie == Partie_Nom ? FVisuRessources.StrNomRessourceFormatStandard(
                                            PartieDivision, p, false, MNP_Nom, Partie_Nom)
                                      : FVisuRessources.StrNomPartieDeClasse(p, APartie, false));
    });
    if (APartie == Partie_UniquementClasse && !classesDesParties.IsEmpty()) {
        // Kept in a local list because the span handed over below points into it. For parts of two
        // classes 3A and 3B the text added has the form "<3A, 3B>", after any groups and classes
        // already written.
        const TCardinalDynArray classesTriees = Elements(classesDesParties);
        Ajouter(r, ASeparateur,
                u'<' +
                    FVisuRessources.StrNomsClassesTriees(
                        std::span<const uint32_t>(classesTriees.constData(),
                                                  size_t(classesTriees.size())),
                        u", "_s) +
                    u'>');
    }
    return r;
}

// Common body of the four public methods that name teachers, staff, equipment and rooms. The genre
// selects the naming call, the source of the number of copies and the index that gives the order.
QString TRequetesVisuCours::StrNomsDuGenre(uint32_t ACours, TypeDomaine ADomaine,
                                           TypeGenreRessource AGenre, TypeModeNomEtPrenom AMode,
                                           bool AAvecOccurrences,
                                           const QString &ASeparateur) const {
    ADomaine = Borne(ADomaine);
    if (!FCours.Get(ACours) || ADomaine.EstVide()) return QString();
    // Each resource once, at its first relation: ascending in the course index.
    TNumerosCours numeros;
    // Giving the genre lets the walk start at its first relation and stop at the next genre. A
    // resource tied to the course by several relations, for instance over different weeks, is kept
    // once.
    PourRelationsDuCours(FRelations, ACours, AGenre, ADomaine,
                         [&](const TypeRelationCoursRessource &ARelation) {
                             if (!numeros.contains(ARelation.NumeroRessource))
                                 numeros.append(ARelation.NumeroRessource);
                         });
    using enum TypeGenreRessource;
    QString r;
    bool premier = true;
    // Called by PourTries in the order of the names and only for rows that still exist. The number
    // of copies starts at 1, so a genre that does not set it gets no count.
    const auto nommer = [&](uint32_t n) {
        QString nom;
        int32_t exemplaires = 1;
        switch (AGenre) {
        case Professeur:
            nom = FVisuRessources.StrNomRessource(Professeur, n, AMode, Partie_Nom, {});
            exemplaires = FProfesseurs.NombreDOccurences(n);
            break;
        case Personnel: nom = FVisuPersonnels.StrNom(n, AMode); break;
        case Materiel:
            nom = FVisuRessources.StrNomMateriel(n);
            exemplaires = FMateriels.GetNombreDOccurrences(n);
            break;
        // Rooms are the default here as in the switch that picks the index below. A further genre
        // needs a branch in both places, otherwise its numbers would be looked up among the rooms.
        default:
            nom = FVisuRessources.StrNomSalle(n);
            exemplaires = FSalles.GetNombreDOccurences(n);
            break;
        }
        // The number of copies the course takes is asked only for a resource that exists more than
        // once. With 3 copies of which the course uses 2, the name becomes "name (2)"; when the
        // course uses a single one, the name stays bare.
        if (AAvecOccurrences && AGenre != Personnel && exemplaires > 1) {
            const int32_t pris =
                FCoursDeRessource.NombreOccurrencesDansCours(AGenre, n, ACours, ADomaine, false);
            if (pris > 1) nom = Format(u"%s (%d)"_s, nom, pris);
        }
        // Every name after the first takes the separator, an empty one too.
        if (!premier) r += ASeparateur;
        r += nom;
        premier = false;
    };
    // Sorting and dropping deleted rows both happen in PourTries; each genre has to be given its
    // own table together with that table's index.
    switch (AGenre) {
    case Professeur: PourTries(FProfesseurs, FProfesseurs.IndexNom(), numeros, nommer); break;
    case Personnel: PourTries(FPersonnels, FPersonnels.IndexOrdreNom(), numeros, nommer); break;
    case Materiel: PourTries(FMateriels, FMateriels.IndexOrdreNom(), numeros, nommer); break;
    default: PourTries(FSalles, FSalles.IndexOrdreNom(), numeros, nommer); break;
    }
    return r;
}

QString TRequetesVisuCours::StrNomsProfsDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                          TypeModeNomEtPrenom AMode,
                                                          bool AAvecOccurrences,
                                                          const QString &ASeparateur) const {
    return StrNomsDuGenre(ACours, ADomaine, TypeGenreRessource::Professeur, AMode, AAvecOccurrences,
                          ASeparateur);
}

QString TRequetesVisuCours::StrNomsPersonnelsDeCoursSurDomaine(uint32_t ACours,
                                                               TypeDomaine ADomaine,
                                                               TypeModeNomEtPrenom AMode,
                                                               const QString &ASeparateur) const {
    // Staff have no notion of copies, so the count is switched off here, and StrNomsDuGenre
    // excludes that genre from it as well.
    return StrNomsDuGenre(ACours, ADomaine, TypeGenreRessource::Personnel, AMode, false,
                          ASeparateur);
}

QString TRequetesVisuCours::StrNomsMaterielsDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                              bool AAvecOccurrences,
                                                              const QString &ASeparateur) const {
    // MNP_Nom just fills the parameter: the equipment branch does not read the name mode. The same
    // holds for rooms below.
    return StrNomsDuGenre(ACours, ADomaine, TypeGenreRessource::Materiel, MNP_Nom, AAvecOccurrences,
                          ASeparateur);
}

QString TRequetesVisuCours::StrNomsSalleDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                                          bool AAvecOccurrences,
                                                          const QString &ASeparateur) const {
    return StrNomsDuGenre(ACours, ADomaine, TypeGenreRessource::Salle, MNP_Nom, AAvecOccurrences,
                          ASeparateur);
}

QString TRequetesVisuCours::StrMatiereDArticleCours(const TypeCours &ACours, bool ACode,
                                                    bool AAvecLibelle) const {
    // The placeholder subject is recognised by its number and replaced by a translated text,
    // before ACode and AAvecLibelle are looked at: asking for the code alone gives that text too.
    if (ACours.NumeroMatiere == FMatieres.NumeroMatiereNonDesignee())
        return TexteCours(RequetesVisu_Cours_RS_MatiereNonDesignee);
    const QString code = FMatieres.GetCode(ACours.NumeroMatiere);
    if (ACode && !AAvecLibelle) return code;
    const QString libelle = FMatieres.GetLibelle(ACours.NumeroMatiere);
    // Code and label are joined only when there is a code, so that a subject without one does not
    // start with a dangling dash. Without ACode the label is returned whatever AAvecLibelle says.
    return ACode && !code.isEmpty() ? code + u" - "_s + libelle : libelle;
}

QString TRequetesVisuCours::StrMatiereDeCours(uint32_t ACours, bool ACode,
                                              bool AAvecLibelle) const {
    const TypeCours *c = FCours.Get(ACours);
    return c ? StrMatiereDArticleCours(*c, ACode, AAvecLibelle) : QString();
}

QString TRequetesVisuCours::StrHeureCours(uint32_t ACours, bool AFin) const {
    if (!FCours.Get(ACours)) return QString();
    const TypeEtatCours etat = FCours.GetEtat(ACours);
    // Only a placed or imposed course has a position to read a time from. In the other states the
    // text is empty.
    if (etat != Impose && etat != Pose) return QString();
    const TypePlaceEtDuree pd = FCours.GetPlaceEtDuree(ACours);
    // Used as a divisor just below; the minimum of 1 prevents a division by zero when the grid
    // gives no place per day.
    const uint32_t p = std::max<uint32_t>(FGrille.GetPlacesParJour(), 1);
    // Places are numbered from 0 through the whole grid, so the remainder is the slot within the
    // day: with 10 places a day, place 23 is slot 3.
    if (!AFin) return FLibellesHoraires.GetStrHoraire(H_Debut, pd.Place % p);
    // Gives the slot of the last place occupied. Adding p - 1 rather than subtracting 1 keeps the
    // unsigned sum from going below zero, and 64 bits keep it from overflowing. With p = 10, place
    // 23 and duration 2, 34 % 10 gives slot 4.
    const uint32_t e = uint32_t((uint64_t(pd.Place) + pd.Duree + p - 1) % p);
    // An end is normally read as the start of the following slot: last slot 4 shows the start of
    // slot 5. The last slot of the day has no successor, so its own end label is used: place 28
    // with duration 2 gives 39 % 10 = 9, the final slot of ten.
    return e == p - 1 ? FLibellesHoraires.GetStrHoraire(H_Fin, p - 1)
                      : FLibellesHoraires.GetStrHoraire(H_Debut, e + 1);
}

QString TRequetesVisuCours::StrHorairesCours(uint32_t ACours, const QString &AMotLiaison) const {
    // Checked here although StrHeureCours checks too: without it a missing course would give the
    // linking word alone between two spaces.
    if (!FCours.Get(ACours)) return QString();
    return StrHeureCours(ACours, false) + u' ' + AMotLiaison + u' ' + StrHeureCours(ACours, true);
}

QString TRequetesVisuCours::StrDescriptifCours(uint32_t ACours, const QString &AQuoi) const {
    // The caller's text fills the first place of the pattern and the pair of times the second, as
    // in "cours de " + AQuoi + " de 08h00 à 10h00" with an "h" as hour separator.
    return Format(TexteCours(RequetesVisu_Cours_RS_DescriptifCours), AQuoi,
                  StrHorairesCours(ACours, TexteCours(RequetesVisu_Cours_RS_LiaisonHoraires)));
}

QString TRequetesVisuCours::StrDureeCours(uint32_t ACours) const {
    if (!FCours.Get(ACours)) return QString();
    // The stored duration is a number of places. The grid converts it to a duration before it is
    // written, so the text depends on the length of a place and not just on the course.
    return DureeEnChaineVisu(
        *this, TypeDuree{FGrille.DureeDePlaces(double(FCours.GetPlaceEtDuree(ACours).Duree))});
}

QString TRequetesVisuCours::StrSitesEtSallesDeCours(uint32_t ACours, const TypeCours &AArticle,
                                                    TypeDomaine ADomaine, QString &ASites) const {
    // Two texts are built side by side: the returned one lists the sites with their rooms, ASites
    // the sites alone. Clearing it first means that the early returns do not leave the caller's
    // previous value in it.
    ASites.clear();
    // A site set on the course itself takes precedence: the rooms are not looked at and both texts
    // are just that site's name.
    if (AArticle.NumeroSite != 0) {
        ASites = FSites.GetNom(AArticle.NumeroSite);
        return ASites;
    }
    // The asked domain is narrowed to the weeks in which the course may take place before the
    // rooms are read, so a room tied to it outside those weeks does not count.
    const TypeDomaine domaine = Borne(ADomaine * AArticle.DomainePotentiel);
    if (domaine.EstVide()) return QString();
    // Rooms are grouped under their site so that each site is written once, whatever the order in
    // which the relations give the rooms.
    MappingCardinalEnsembleCardinal parSite(false);
    for (const uint32_t s :
         FRelations.RessourcesDuCours(ACours, TypeGenreRessource::Salle, domaine, false, true)) {
        const uint32_t site = FSalles.GetNumeroSite(s);
        // A room without a site has nothing to be listed under and is left out of both texts.
        if (site != 0) parSite.AddTo(site, s);
    }
    TCardinalDynArray sites;
    for (const uint32_t site : parSite.Keys()) sites.append(site);
    QString r;
    for (const uint32_t site : Trier(FSites, FSites.IndexOrdreNom(), sites)) {
        // Both texts gain their separator at the same moment. Two sites give for instance "Nord
        // (101, 102) - Sud (201)" as result and "Nord - Sud" in ASites.
        if (!r.isEmpty()) {
            r += u" - "_s;
            ASites += u" - "_s;
        }
        const QString nom = FSites.GetNom(site);
        r += nom;
        ASites += nom;
        const TCardinalDynArray salles =
            Trier(FSalles, FSalles.IndexOrdreNom(), parSite.GetItems(site));
        const QString noms = FVisuRessources.StrNomSalles(
            std::span<const uint32_t>(salles.constData(), size_t(salles.size())), u", "_s);
        if (!noms.isEmpty()) r += u" ("_s + noms + u')';
    }
    return r;
}

QString TRequetesVisuCours::StrStatutCours(TypeStatutCours AStatut) {
    switch (AStatut) {
    case EnseignementNormal: return TexteCours(RequetesVisu_Cours_RS_StatutEnseignement);
    case ConseilDeClasse: return TexteCours(RequetesVisu_Cours_RS_StatutConseil);
    case EnseignementRemplacement: return TexteCours(RequetesVisu_Cours_RS_StatutRemplacement);
    case EnseignementHistorique: return TexteCours(RequetesVisu_Cours_RS_StatutHistorique);
    default: return u"??"_s;
    }
}

QString TRequetesVisuCours::StrIdentifiantCours(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    // A number without a row gets a fixed mark instead of an empty text, so it remains visible
    // where identifiers are listed.
    if (!c) return u"!!!!"_s;
    QString lettre;
    // The letter tells the status before the number: teaching course 125 reads "#125" and a class
    // council "c125". A status without a letter leaves the bare number.
    switch (c->StatutCours) {
    case EnseignementNormal: lettre = u"#"_s; break;
    case ConseilDeClasse: lettre = u"c"_s; break;
    case EnseignementRemplacement: lettre = u"s"_s; break;
    case EnseignementHistorique: lettre = u"h"_s; break;
    default: break;
    }
    return lettre + QString::number(ACours);
}

// --- its properties ---

bool TRequetesVisuCours::EnCycle() const {
    // The two cycle modes differ in their treatment of holidays by name, but for the vocabulary
    // they are the same. Everything else counts as a weekly grid.
    const TypeModeGrillesTav mode = FGrille.GetGrillesTavEnCycle();
    return mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries;
}

QString TRequetesVisuCours::StrAbreviationModeRepartition(TypeModeRepartition AMode) const {
    return TexteAbreviation(AMode, EnCycle());
}

QString TRequetesVisuCours::StrAbreviationModeRepartitionDeCours(const TypeCours &ACours) const {
    // The mode is read from a father course only. Any other course is treated as having none, and
    // its abbreviation is empty.
    return StrAbreviationModeRepartition(ACours.Parente == CoursPere ? ACours.ModeRepartitionReel
                                                                     : TypeModeRepartition::Aucun);
}

bool TRequetesVisuCours::ModeRepartitionDAbreviation(const QString &ATexte,
                                                     TypeModeRepartition &AMode) const {
    // Set before any return, so that AMode holds a defined value even when the text is blank or
    // not recognised.
    AMode = TypeModeRepartition::Aucun;
    const QString texte = ATexte.trimmed();
    if (texte.isEmpty()) return false;
    constexpr uint32_t options = OptionComparaisonSansCasse | OptionComparaisonTriChaines;
    // The modes are tried as integers from 0 up to this one. A mode added after it in the
    // enumeration would not be recognised until this bound is moved.
    constexpr int32_t dernier = int32_t(TypeModeRepartition::QuinzainesClasses);
    // Both vocabularies are accepted whatever the current grid, weeks first. With the source
    // texts, "SC" matches nothing among the weekly abbreviations and is found in the cycle ones as
    // the simple fortnightly mode.
    for (const bool cycles : {false, true}) {
        // The whole abbreviation first, then its start, each in mode order.
        for (int32_t m = 0; m <= dernier; ++m) {
            // Trying whole abbreviations first is what lets a short one be typed at all: "S" is
            // the simple mode, not the beginning of "SQ". Modes sharing an abbreviation, such as
            // Alterne and AUnProf, cannot be told apart, and the one with the lower value is
            // returned.
            const QString a = TexteAbreviation(TypeModeRepartition(m), cycles);
            if (!a.isEmpty() && ComparerTexteLocale(texte, a, options) == 0) {
                AMode = TypeModeRepartition(m);
                return true;
            }
        }
        for (int32_t m = 0; m <= dernier; ++m) {
            const QString a = TexteAbreviation(TypeModeRepartition(m), cycles);
            // Strictly longer, since texts of equal length were already compared in full. With the
            // source texts, "3" is completed to "3G" and "C" to "CQ".
            if (a.size() > texte.size() &&
                ComparerTexteLocale(texte, a.left(texte.size()), options) == 0) {
                AMode = TypeModeRepartition(m);
                return true;
            }
        }
    }
    return false;
}

int32_t TRequetesVisuCours::OrdreTriModeRepartition(TypeModeRepartition AMode) {
    using enum TypeModeRepartition;
    // The ranks are written out so that the sort does not depend on the values of the enumeration:
    // alternate modes, then personalised, then simple ones. A course without mode comes last, and
    // an unlisted mode just before it.
    switch (AMode) {
    case Alterne: return 1;
    case AUnProf: return 2;
    case AlterneQ: return 3;
    case Personnalise: return 4;
    case Simple: return 5;
    case SimpleQ: return 6;
    case QUnProf: return 7;
    case SimplePermutable: return 8;
    case QuinzainesClasses: return 9;
    case Aucun: return INT32_MAX;
    default: return INT32_MAX - 1;
    }
}

QString TRequetesVisuCours::StrImpressionSeancesProfsDeCours(uint32_t ACours,
                                                             const TypeCours &AArticle,
                                                             bool &AApplicable) const {
    // The setting makes sense for a father course, or for a simple course attended by at least one
    // group or part. The flag lets the caller tell a course to which it does not apply from one
    // whose value has no text, since both return an empty string.
    AApplicable =
        AArticle.Parente == CoursPere ||
        (AArticle.Parente == CoursSimple &&
         (!FRelations.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe).isEmpty() ||
          !FRelations.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::PartieDivision)
               .isEmpty()));
    if (!AApplicable) return QString();
    switch (AArticle.ImpressionSeancesProfs) {
    case TISP_Classes: return TexteCours(RequetesVisu_Cours_RS_ImpClasses);
    case TISP_Parties: return TexteCours(RequetesVisu_Cours_RS_ImpComposantes);
    case TISP_Groupes: return TexteCours(RequetesVisu_Cours_RS_ImpGroupes);
    default: return QString();
    }
}

QString TRequetesVisuCours::StrImpressionMonoBlocDeCours(uint32_t ACours, const TypeCours &AArticle,
                                                         bool &AApplicable,
                                                         bool &ARegroupement) const {
    // Narrower than the rule for the teachers' sessions: for a simple course only a group makes
    // the setting applicable, parts do not.
    AApplicable =
        AArticle.Parente == CoursPere ||
        (AArticle.Parente == CoursSimple &&
         !FRelations.RelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe).isEmpty());
    // Regrouping concerns a father course only, so the flag stays false for a simple course even
    // if the option is present in its row.
    ARegroupement = AApplicable && AArticle.Parente == CoursPere &&
                    AArticle.ImpressionMonoBloc.Contient(TISC_Regroupement);
    if (!AApplicable) return QString();
    // The options form a set in which groups and parts can be present together; groups are tested
    // first and win.
    if (AArticle.ImpressionMonoBloc.Contient(TISC_Groupes))
        return TexteCours(RequetesVisu_Cours_RS_ImpGroupes);
    if (AArticle.ImpressionMonoBloc.Contient(TISC_Parties))
        return TexteCours(RequetesVisu_Cours_RS_ImpParties);
    return QString();
}

QString TRequetesVisuCours::StrModaliteDElectionCours(TypeModaliteDElection AModalite,
                                                      bool ACourt) {
    return StrModaliteDElection(AModalite, ACourt ? 0 : 1);
}

QString TRequetesVisuCours::StrAlternance(uint32_t AAlternance, int32_t AForme) const {
    const TypeAlternance *a = FAlternances.Get(AAlternance);
    if (!a) return QString();
    // The alternation's numerator is set against the number of weeks of the year: 18 in a year of
    // 36 weeks reads "18/36", without being reduced.
    const QString fraction =
        QString::number(a->Numerateur) + u'/' + QString::number(FAnnee.GetNombreSemaines());
    // Form 0 gives the code followed by the fraction in brackets, 1 the code alone and 2 the
    // fraction alone. Any other form gives an empty text.
    switch (AForme) {
    case 0: return a->Code + u" ("_s + fraction + u')';
    case 1: return a->Code;
    case 2: return fraction;
    default: return QString();
    }
}

// Whether the course's resources do not all follow its alternation (or weighting): a father
// through a child with another value, another course through a relation over the domain
// whose value is neither the course's nor the default.
bool TRequetesVisuCours::MarqueurDu(uint32_t ACours, const TypeCours &AArticle,
                                    TypeDomaine ADomaine, bool AAlternance, uint32_t AValeur,
                                    uint32_t ADefaut) const {
    if (AArticle.Parente == CoursPere) {
        // Children are compared on their own value, without regard to the domain or the default: a
        // child left on the default differs from a father that has another value, and sets the
        // marker.
        for (const uint32_t f : FCours.CoursFilsDe(ACours)) {
            const TypeCours *fils = FCours.Get(f);
            if (fils && (AAlternance ? fils->NumeroAlternance : fils->NumeroPonderation) != AValeur)
                return true;
        }
        return false;
    }
    for (const uint32_t n : FRelations.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource *r = FRelations.Get(n);
        if (!r) continue;
        const uint32_t v = AAlternance ? r->NumeroAlternance : r->NumeroPonderation;
        // A relation on the default is taken as following its course. For a course on 5 with
        // default 1, relations on 1 or 5 leave the text unmarked, while one on 7 marks it provided
        // it meets the domain.
        if (v != ADefaut && v != AValeur && !r->DomaineRelation.EstDisjoint(ADomaine)) return true;
    }
    return false;
}

QString TRequetesVisuCours::StrAlternanceParDefautDeCours(uint32_t ACours,
                                                          const TypeCours &AArticle,
                                                          TypeDomaine ADomaine,
                                                          const QString &AMarqueur) const {
    ADomaine = Borne(ADomaine);
    // For the default alternation the text is the count of the course's weeks in the domain, not a
    // code or a fraction.
    QString r = QString::number(FRequetesCours.NombreSemainesDuCours(AArticle, ADomaine));
    // An empty marker would change nothing in the text, so testing it first spares the walk
    // through the children or the relations.
    if (!AMarqueur.isEmpty() &&
        MarqueurDu(ACours, AArticle, ADomaine, true, AArticle.NumeroAlternance,
                   FAlternances.NumeroAlternancePredefinie(TypeOrigineCreationAlternance(1))))
        r += AMarqueur;
    return r;
}

QString TRequetesVisuCours::StrAlternanceDeCours(uint32_t ACours, const TypeCours &AArticle,
                                                 TypeDomaine ADomaine, int32_t AForme,
                                                 const QString &AMarqueur) const {
    const uint32_t defaut =
        FAlternances.NumeroAlternancePredefinie(TypeOrigineCreationAlternance(1));
    const uint32_t a = AArticle.NumeroAlternance;
    // A course whose alternation no longer exists is shown like one on the default, by its number
    // of weeks; StrAlternance would give an empty text for it.
    if (a == defaut || !FAlternances.Get(a))
        return StrAlternanceParDefautDeCours(ACours, AArticle, ADomaine, AMarqueur);
    QString r = StrAlternance(a, AForme);
    if (!AMarqueur.isEmpty() && MarqueurDu(ACours, AArticle, Borne(ADomaine), true, a, defaut))
        r += AMarqueur;
    return r;
}

QString TRequetesVisuCours::StrPonderation(uint32_t APonderation) const {
    const TypePonderation *p = FPonderations.Get(APonderation);
    if (!p) return QString();
    // Both terms go through the general format since they may be fractional: 1.5 over 2 reads
    // "1,5/2" with a comma as separator.
    return NombreGeneral(p->Numerateur) + u'/' + NombreGeneral(p->Denominateur);
}

QString TRequetesVisuCours::StrPonderationDeCours(uint32_t ACours, const TypeCours &AArticle,
                                                  TypeDomaine ADomaine,
                                                  const QString &AMarqueur) const {
    QString r = StrPonderation(AArticle.NumeroPonderation);
    if (!AMarqueur.isEmpty() &&
        MarqueurDu(ACours, AArticle, Borne(ADomaine), false, AArticle.NumeroPonderation, 0))
        r += AMarqueur;
    return r;
}

bool TRequetesVisuCours::InitialiserCoursDeGenre(int32_t AGenre, TypeCours &ACours) const {
    using enum TypeGenrePeriode;
    // Starts from a blank row, so nothing the caller had in ACours survives. The genres 1 to 6
    // match the numbers returned by StrExplicationCoursDeGenre, and the two switches have to be
    // kept in step.
    ACours = TypeCours{};
    const TypeChoixSemaine deux{S1, S2};
    switch (AGenre) {
    case 1:
        ACours.Periode = SemaineAB;
        ACours.ChoixSemaine = deux;
        return true;
    case 2:
        ACours.Periode = SemaineA;
        ACours.ChoixSemaine = deux;
        return true;
    case 3:
        ACours.Periode = SemaineB;
        ACours.ChoixSemaine = deux;
        return true;
    case 4:
        ACours.Periode = SemaineQ;
        ACours.ChoixSemaine = deux;
        // Places being counted from 0, the number of places in the cycle is one past the last
        // valid place: this sample does not sit on the grid.
        ACours.Place = FGrille.GetPlacesParCycle();
        return true;
    case 5:
        ACours.Periode = SemaineA;
        ACours.ChoixSemaine = TypeChoixSemaine{S1};
        return true;
    case 6:
        ACours.Periode = SemaineB;
        ACours.ChoixSemaine = TypeChoixSemaine{S2};
        return true;
    default:
        // ACours is filled even for an unknown genre, so the caller has to rely on the returned
        // value and not on the content of the row.
        ACours.Periode = SemaineA;
        ACours.ChoixSemaine = TypeChoixSemaine{S2};
        return false;
    }
}

bool TRequetesVisuCours::StrExplicationCours(int32_t AGenre, QString &APeriode,
                                             bool &AUneSeuleMoitie, QString &AExplication,
                                             TypeCours &ACours) const {
    // The outputs are emptied before the genre is examined, so after a false return they hold no
    // text from an earlier call.
    APeriode.clear();
    AUneSeuleMoitie = false;
    AExplication.clear();
    if (!InitialiserCoursDeGenre(AGenre, ACours)) return false;
    const bool cycles = EnCycle();
    switch (AGenre) {
    case 1:
        AExplication = TexteCours(cycles ? RequetesVisu_Cours_RS_CoursRegulier
                                         : RequetesVisu_Cours_RS_CoursHebdomadaire);
        break;
    case 5:
    case 6:
        AExplication =
            Format(TexteCours(cycles ? RequetesVisu_Cours_RS_CoursAPlacerCycle
                                     : RequetesVisu_Cours_RS_CoursAPlacerSemaine),
                   AGenre == 5 ? FLibelles.GetLibelleSemaineA() : FLibelles.GetLibelleSemaineB());
        break;
    default:
        // Reached by genres 2, 3 and 4 only, as InitialiserCoursDeGenre has already turned away
        // the unknown ones.
        AExplication = TexteCours(cycles ? RequetesVisu_Cours_RS_CoursCyclesAlternes
                                         : RequetesVisu_Cours_RS_CoursQuinzaine);
        break;
    }
    // Must come after ACours has been filled, since the period and the half flag are deduced from
    // that row. The returned genre is not needed: it is the one the row was built from.
    StrExplicationCoursDeGenre(ACours, false, APeriode, AUneSeuleMoitie);
    return true;
}

int32_t TRequetesVisuCours::StrExplicationCoursDeGenre(const TypeCours &ACours, bool AAbreviation,
                                                       QString &APeriode,
                                                       bool &AUneSeuleMoitie) const {
    using enum TypeGenrePeriode;
    const bool seulS1 = ACours.ChoixSemaine == TypeChoixSemaine{S1};
    const bool seulS2 = ACours.ChoixSemaine == TypeChoixSemaine{S2};
    // A single chosen half counts only for a course that is not weekly. The returned genre depends
    // on it: 5 for the first half, 6 for the second.
    AUneSeuleMoitie = (seulS1 || seulS2) && ACours.Periode != SemaineAB;
    // The chosen half takes precedence over the stored period in the text. A SemaineQ course
    // limited to S2 is shown with the label of week B, and genre 6 is returned.
    const TypeGenrePeriode periode = seulS1 ? SemaineA : seulS2 ? SemaineB : ACours.Periode;
    APeriode = AAbreviation ? StrAbreviationPeriode(periode) : StrPeriode(periode);
    if (AUneSeuleMoitie) return seulS1 ? 5 : 6;
    TypeGenrePeriode effective = ACours.Periode;
    // A child not yet placed takes the period of its father when neither is weekly; if the father
    // is missing, its own period stands. This changes the returned genre only, as APeriode has
    // already been written.
    if (ACours.Parente == CoursFils && ACours.Etat != Impose && ACours.Etat != Pose &&
        ACours.Periode != SemaineAB) {
        const TypeCours *pere = FCours.Get(ACours.NumeroCoursPere);
        if (pere && pere->Periode != SemaineAB) effective = pere->Periode;
    }
    switch (effective) {
    case SemaineA: return 2;
    case SemaineB: return 3;
    case SemaineAB: return 1;
    default: return 4;
    }
}

QString TRequetesVisuCours::StrAbreviationPeriode(TypeGenrePeriode APeriode) const {
    // MotPeriode would give an unknown value the text of SemaineQ. This bound stops it first, and
    // it relies on SemaineQ being the highest of the period values.
    if (uint8_t(APeriode) > uint8_t(TypeGenrePeriode::SemaineQ)) return QString();
    return TexteCours(MotPeriode(APeriode, EnCycle()));
}

QString TRequetesVisuCours::StrPeriode(TypeGenrePeriode APeriode) const {
    // Weeks A and B carry labels kept in the base, whereas the two other periods have no such
    // label and fall back on their abbreviation.
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return FLibelles.GetLibelleSemaineA();
    case TypeGenrePeriode::SemaineB: return FLibelles.GetLibelleSemaineB();
    case TypeGenrePeriode::SemaineAB:
    case TypeGenrePeriode::SemaineQ: return StrAbreviationPeriode(APeriode);
    default: return QString();
    }
}

int32_t TRequetesVisuCours::EtatAffichageArticleCours(const TypeCours &ACours) const {
    const TypeCours *c = &ACours;
    // A child is displayed with the state of its father, including the father's soft lock; its own
    // state is not used. If the father cannot be found the result is 0, as for an unlisted state.
    if (c->Parente == CoursFils) {
        c = FCours.Get(ACours.NumeroCoursPere);
        if (!c) return 0;
    }
    // The result goes from 1 for a course still to be placed, to 2 when placed, 3 when placed
    // under a soft lock and 4 when imposed. The lock is looked at for a placed course only.
    switch (c->Etat) {
    case APoser: return 1;
    case Pose: return c->VerrouSouple ? 3 : 2;
    case Impose: return 4;
    default: return 0;
    }
}

int32_t TRequetesVisuCours::EtatAffichageCours(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    return c ? EtatAffichageArticleCours(*c) : 0;
}

int32_t TRequetesVisuCours::ClassementCoursPere(uint32_t ACours) const {
    const TypeCours *c = FCours.Get(ACours);
    // 0 is kept for a number without a row and for a course that is not a father; a father gets 1,
    // 2 or 3.
    if (!c || c->Parente != CoursPere) return 0;
    using enum TypeGenreRessource;
    const TCardinalDynArray profs = FRelations.RelationsDuCoursDeGenre(ACours, Professeur);
    // 3 requires a group name on every teacher relation. The test also succeeds when the father
    // has no teacher relation, while a relation whose row is missing makes it fail.
    if (std::all_of(profs.begin(), profs.end(), [&](uint32_t r) {
            const TypeRelationCoursRessource *x = FRelations.Get(r);
            return x && !x->NomGroupe.isEmpty();
        }))
        return 3;
    TypeEnsemblesRessources e;
    FRelations.EnsemblesRessourcesDuCoursParGenre(ACours, DomainePlein, e);
    // With neither group nor class on the father itself, the parts decide at once: 2 if there are
    // some, 1 if there are none. The children are examined only when the father holds a group or a
    // class.
    if (e[Groupe].IsEmpty() && e[Classe].IsEmpty()) return e[PartieDivision].IsEmpty() ? 1 : 2;
    for (const uint32_t f : FCours.CoursFilsDe(ACours))
        for (const uint32_t p :
             FRelations.RessourcesDuCours(f, PartieDivision, DomainePlein, false, true)) {
            // The result stays 2 as long as the children's parts come from one of the listed kinds
            // of generation. The first part of another kind settles it at 1, and children without
            // any part leave it at 2.
            switch (FParties.GetGenerationAutomatique(p)) {
            case GAPDedoublement:
            case GAPUnTiersDeuxTiers:
            case GAPFillesGarcons:
            case GAPDedoublementManuel:
            case GAPEleve: break;
            default: return 1;
            }
        }
    return 2;
}

// Merges the two records that can tell of a change, the course's modification and its non-assured
// state in the given week, and keeps the more recent. The date, cause and author texts go through
// here, so for the same course and week they describe the same event.
TRequetesVisuCours::TDernierChangement
TRequetesVisuCours::DernierChangement(uint32_t ACours, uint32_t ASemaine) const {
    TDernierChangement r;
    // An author numbered 0 stands for nobody, which StrAuteurModificationCours turns into an empty
    // text when neither record exists.
    r.Auteur = TypeIndividuAuteur(GIA_Utilisateur, 0);
    if (const TypeModificationCours *m =
            FModifications.Get(FModifications.ModificationDuCours(ACours))) {
        r.Date = m->DateModification;
        r.Auteur = TypeIndividuAuteur(m->GenreModifiant, m->NumeroModifiant);
        r.Operation = m->OperationCours;
    }
    TDateTime date = 0;
    TypeIndividuAuteur auteur;
    TypeCauseAnnulationCours cause = cacAbsence;
    // The order of the conditions matters: the second one fills the date that the third compares.
    // Written as "not later", the comparison gives equal dates to the substitution.
    if (FCours.Get(ACours) &&
        FSubstituts.AuteurNonAssureSemaine(ACours, ASemaine, date, auteur, cause) &&
        !(r.Date > date)) {
        r.Substitution = true;
        r.Date = date;
        r.Auteur = auteur;
        r.Cause = cause;
    }
    return r;
}

QString TRequetesVisuCours::StrDateModificationCours(uint32_t ACours, uint32_t ASemaine) const {
    const TDateTime date = DernierChangement(ACours, ASemaine).Date;
    // Written as a negation so that a NaN is refused along with zero and negative dates; infinity
    // is refused separately. StrHeure below converts the date to an integer and needs a finite
    // value.
    if (!(date > 0) || !std::isfinite(date)) return QString();
    // The integer part of a date is its day, so equal floors mean the same day whatever the hour.
    // Such a change shows its hour after the word for today, and an older one shows the short date
    // first.
    if (std::floor(date) == std::floor(Maintenant()))
        return Format(TexteCours(RequetesVisu_Cours_RS_Aujourdhui), StrHeure(date));
    return StrDateCourteVisu(date) + u' ' + StrHeure(date);
}

QString TRequetesVisuCours::StrCauseAnnulationCours(uint32_t ACours, uint32_t ASemaine) const {
    const TDernierChangement c = DernierChangement(ACours, ASemaine);
    // When the modification prevails, or there is no change at all, the text is that of the
    // operation. The causes below are meaningful only for a substitution, whose record is the one
    // that sets them.
    if (!c.Substitution) return StrOperationCours(c.Operation);
    switch (c.Cause) {
    case cacAbsence: return TexteCours(RequetesVisu_Cours_RS_CauseAbsence);
    case cacManuelle: return TexteCours(RequetesVisu_Cours_RS_CauseManuelle);
    case cacPourFairePlace: return TexteCours(RequetesVisu_Cours_RS_CauseAmenagement);
    case cacSubstitut: return TexteCours(RequetesVisu_Cours_RS_CauseModification);
    default: return QString();
    }
}

QString TRequetesVisuCours::StrAuteurModificationCours(uint32_t ACours, uint32_t ASemaine) const {
    const TypeIndividuAuteur a = DernierChangement(ACours, ASemaine).Auteur;
    // Tested before the genre, because the record starts out as user 0 and would otherwise be
    // looked up among the users' names.
    if (a.Numero == 0) return QString();
    switch (a.Genre) {
    case GIA_Personnel: return FVisuPersonnels.StrNom(a.Numero, MNP_Nom_IPrenom);
    case GIA_Professeur:
        return FVisuRessources.StrNomRessource(TypeGenreRessource::Professeur, a.Numero,
                                               MNP_Nom_IPrenom, Partie_Nom, {});
    case GIA_Utilisateur: return FCopiesUtilisateurs.Nom(a.Numero);
    default: return QString();
    }
}

QString TRequetesVisuCours::StrDatesDomaineCours(const TypeCours &ACours) const {
    // The dates come from the weeks in which the course may take place, as stored in its row, and
    // not from the domains of its relations. The decomposition and layout are left to FVisuDates;
    // the two last arguments select the first and last day of the week.
    return FVisuDates.StrDatesDomaineDecompose(ACours.DomainePotentiel, u"duau dd mm yyyy"_s,
                                               u"\r\n"_s,
                                               TRequetesVisuDatesCycles::CodePremierJourSemaine,
                                               TRequetesVisuDatesCycles::CodeDernierJourSemaine);
}
