/*
 * Chooses the label, reason or code to show on a course over a domain of cycles.
 * StrEtiquetteArticle tries three sources in order: the label stored for the first cycle, the
 * label of the absences' reason, then a predefined label. The predefined one comes from
 * OrigineEtiquette, which turns the course's status, cancellations, councils and substitution into
 * an origin that StrEtiquettePredefinie turns into text. The cancellations are gathered into a
 * TAbsencesCours that is handed from step to step, so that one request reads them once.
 * EtiquettesParDomaine uses the predefined path alone, one cycle at a time.
 */
#include "queries/cours/RequetesVisuEtiquetteCours.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(RequetesVisu_EtiquetteCours, RS_AbsenceDeProfs, "Absences de professeur")
TAV_RESSOURCE(RequetesVisu_EtiquetteCours, RS_RemplacamentDe, "Remplacement de %s")

namespace {
using enum TypeGenreRessource;

// Asked together where either council is enough to set the absence reasons aside; the origin
// methods ask the two causes separately because each has its own origin.
constexpr TypeCausesAnnulationCours CausesConseil{cacSessionConseil, cacConseilDeClasse};

// Removes one occurrence of each excluded number.
void Exclure(TCardinalDynArray &AAbsences, std::span<const uint32_t> AExclues) {
    // An absence behind two cancellations is listed twice, so excluding it once leaves one entry:
    // excluding 7 from 7, 7, 9 leaves 7, 9. A number that is not in the list is ignored.
    for (const uint32_t e : AExclues) {
        const qsizetype i = AAbsences.indexOf(e);
        if (i >= 0) AAbsences.removeAt(i);
    }
}
} // namespace

// Sorts the causes of the cancellations that meet the domain. The lists hold absence numbers, not
// resource numbers, and may repeat one, since several cancellations can share an absence.
TRequetesVisuEtiquetteCours::TAbsencesCours
TRequetesVisuEtiquetteCours::AbsencesAnnulantCours(uint32_t ACours, TypeDomaine ADomaine) const {
    TAbsencesCours r;
    if (ADomaine.EstVide()) return r;
    for (const uint32_t n : FAnnulations.AnnulationsDuCoursSurDomaine(ACours, ADomaine)) {
        const TypeAnnulationCours *a = FAnnulations.Get(n);
        if (!a || a->DomaineAnnulation.EstDisjoint(ADomaine)) continue;
        // Set before the cause is looked at, so a cancellation whose absence is not found, or
        // concerns a kind that has no list, still marks the course as cancelled.
        r.Annulation = true;
        r.Manuelle = r.Manuelle || a->GenreCauseAnnulation == cacManuelle;
        if (a->GenreCauseAnnulation != cacAbsence) continue;
        const TypeAbsenceRessource *abs = FAbsences.Get(a->NumeroCauseAnnulation);
        if (!abs) continue;
        switch (abs->GenreRessource) {
        case Professeur: r.Professeurs.append(a->NumeroCauseAnnulation); break;
        case Classe:
        // Absences of class parts are filed with those of classes and weigh the same in the choice
        // of a label.
        case PartieDivision: r.Classes.append(a->NumeroCauseAnnulation); break;
        case Personnel: r.Personnels.append(a->NumeroCauseAnnulation); break;
        default: break;
        }
    }
    return r;
}

// Last question of OrigineEtiquette, asked once both councils have answered no. Annulation is not
// touched by exclusions: if the sole cancellation comes from absence 7 and 7 is excluded, the
// lists are empty but this still answers true, and the course is labelled as cancelled.
bool TRequetesVisuEtiquetteCours::EstNonAssureHorsConseils(uint32_t ACours, TypeDomaine ADomaine,
                                                           const TAbsencesCours &AAbsences) const {
    if (AAbsences.Annulation) return true;
    // Every substitute counts, of history or not: both causes are asked.
    if (!FSubstitutions.RelationsDuCoursNormalSurDomaine(ACours, ADomaine).isEmpty()) return true;
    return FSubstituts.EstCoursNonAssure(ACours, ADomaine, {cacJourFerie});
}

// Gives 0 for an absence that is not found as well as for one without a reason.
uint32_t TRequetesVisuEtiquetteCours::Motif(uint32_t AAbsence) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a ? a->NumeroMotif : 0;
}

// Compares each absence's reason with the first one's. Reasons 4, 4 give true and 4; reasons 4, 5
// give false but leave 4 in AMotif, so the value may be used only on true. An empty list gives
// true and 0.
bool TRequetesVisuEtiquetteCours::MotifCommun(const TCardinalDynArray &AAbsences,
                                              uint32_t &AMotif) const {
    AMotif = AAbsences.isEmpty() ? 0 : Motif(AAbsences.first());
    return std::all_of(AAbsences.begin(), AAbsences.end(),
                       [&](uint32_t a) { return Motif(a) == AMotif; });
}

// Cuts the domain to DomainePlein and reads the cancellations, two things the overload below
// expects its caller to have done.
uint32_t TRequetesVisuEtiquetteCours::NumeroEtiquetteMotifsAbsences(uint32_t ACours,
                                                                    TypeDomaine ADomaine) const {
    ADomaine = ADomaine * DomainePlein;
    return NumeroEtiquetteMotifsAbsences(ACours, ADomaine, AbsencesAnnulantCours(ACours, ADomaine));
}

uint32_t
TRequetesVisuEtiquetteCours::NumeroEtiquetteMotifsAbsences(uint32_t ACours, TypeDomaine ADomaine,
                                                           const TAbsencesCours &AAbsences) const {
    const TCardinalDynArray &t = AAbsences.Professeurs, &k = AAbsences.Classes;
    // Teachers and classes absent together have no single reason to show; 0 lets
    // StrEtiquetteArticle go on to the predefined label.
    if (!t.isEmpty() && !k.isEmpty()) return 0;
    // Councils only overrule teacher or class absences; without them no reason is found
    // whatever the councils do, so they are not asked.
    if ((!t.isEmpty() || !k.isEmpty()) &&
        FSubstituts.EstCoursNonAssure(ACours, ADomaine, CausesConseil))
        return 0;
    const TCardinalDynArray &s = AAbsences.Personnels;
    // A class absence decides alone; else teachers sharing one reason, else staff.
    uint32_t motif = 0, commun = 0;
    // With several class absences the first one's reason is taken, without comparing them.
    // Teachers with reasons 4 and 5 fall through to the staff, so staff sharing reason 3 give 3;
    // teachers who share reason 0 stop the search and give no label.
    if (!k.isEmpty())
        motif = Motif(k.first());
    else if (!t.isEmpty() && MotifCommun(t, commun))
        motif = commun;
    else if (!s.isEmpty() && MotifCommun(s, commun))
        motif = commun;
    return motif == 0 ? 0 : FRequetesAbsences.EtiquetteDuMotif(motif);
}

// Origin for a replacement course. The councils come first, then the comparison with the normal
// course gives a set of flags, reduced to a kind of substitution that mostly maps straight to an
// origin. AProfesseursRemplaces is filled in the teacher's view alone, and only for a replacement.
TypeOrigineCreationEtiquetteCours
TRequetesVisuEtiquetteCours::OrigineSubstitut(const TypeCours &ACours, TypeDomaine ADomaine,
                                              bool AVueProfesseur,
                                              TCardinalDynArray &AProfesseursRemplaces) const {
    const uint32_t n = ACours.Ident;
    if (FSubstituts.EstCoursNonAssure(n, ADomaine, {cacSessionConseil}))
        return OCEC_Pre_AnnuleParSessionConseil;
    if (FSubstituts.EstCoursNonAssure(n, ADomaine, {cacConseilDeClasse}))
        return OCEC_Pre_AnnuleParConseil;
    const TypeComparaisonSubstitut f = FSubstituts.ComparaisonAvecCoursNormal(n, ADomaine);
    TypeOrigineCreationEtiquetteCours origine = OCEC_Pre_Modifie;
    switch (TRequetesSubstituts::GenreDeSubstitution(f)) {
    case gsIdentique: origine = OCEC_Pre_ATraiter; break;
    case gsDansLaPlace: origine = OCEC_Pre_Maintenu; break;
    case gsDeplace: origine = OCEC_Pre_Deplace; break;
    case gsSansCoursNormal: origine = OCEC_Pre_Exceptionnel; break;
    case gsChangementMatiere: origine = OCEC_Pre_ChangementMatiere; break;
    case gsClassesInclusesMemePlace:
    case gsClassesInclusesAutrePlace:
    case gsRessourcesReduites: {
        const TypeGenreSubstitution genre = TRequetesSubstituts::GenreDeSubstitution(f);
        // The order of these tests matters. In the teacher's view, a change of teachers with the
        // same classes wins even over reduced resources. The rooms are then tested before the
        // teachers: with neither room flag set, the same teachers and classes give
        // OCEC_Pre_ChangementSalle for gsClassesInclusesMemePlace but OCEC_Pre_Modifie for
        // gsClassesInclusesAutrePlace. What remains is a replacement unless the teachers are the
        // same or differ in number.
        if (AVueProfesseur && f.Contient(csMemesClasses) && !f.Contient(csProfesseursInclus) &&
            !f.Contient(csNombreProfesseursDifferent))
            origine = OCEC_Pre_Remplacement;
        else if (genre == gsRessourcesReduites)
            origine = OCEC_Pre_Maintenu;
        else if (!f.Contient(csMemesSalles) && !f.Contient(csSallesIncluses))
            origine = genre == gsClassesInclusesMemePlace && f.Contient(csMemesProfesseurs) &&
                              f.Contient(csMemesClasses)
                          ? OCEC_Pre_ChangementSalle
                          : OCEC_Pre_Modifie;
        else if (f.Contient(csNombreProfesseursDifferent) || f.Contient(csMemesProfesseurs))
            origine = OCEC_Pre_Modifie;
        else
            origine = OCEC_Pre_Remplacement;
        break;
    }
    default: origine = OCEC_Pre_Modifie; break;
    }
    // A replacement is looked at again only if it shares a class with the normal course and has a
    // teacher of its own.
    if (origine == OCEC_Pre_Remplacement && f.Contient(csClasseCommune) &&
        FRelations.NombreRessourcesDuCours(n, Professeur, ADomaine, true) > 0) {
        const TCardinalDynArray remplaces = FSubstituts.ProfesseursRemplaces(n, ADomaine);
        if (!remplaces.isEmpty()) {
            // The teacher's view hands the replaced teachers back for the "Remplacement de %s"
            // text. Other views may instead downgrade to a maintained course, when the substitute
            // stands for exactly one normal course and that one is co-taught; with two normal
            // courses it stays a replacement.
            if (AVueProfesseur) {
                AProfesseursRemplaces = remplaces;
            } else {
                const TCardinalDynArray normaux = FSubstitutions.CoursNormauxDuSubstitut(n);
                if (normaux.size() == 1 &&
                    FRelations.EstRessourcePartageeEnCoEnseignement(normaux.first(), ADomaine))
                    origine = OCEC_Pre_Maintenu;
            }
        }
    }
    return origine;
}

// Passes no absences, which makes the overload below read them itself.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineEtiquette(
    const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur,
    std::span<const uint32_t> AAbsencesExclues, bool &AMotifsDifferents,
    TCardinalDynArray &AProfesseursRemplaces) const {
    return OrigineEtiquette(ACours, ADomaine, AVueProfesseur, AAbsencesExclues, AMotifsDifferents,
                            AProfesseursRemplaces, nullptr);
}

// Runs from the most decisive cause to the least, and the first match wins. OCEC_Utilisateur means
// that no predefined label applies; with AMotifsDifferents set, it means that the absent teachers
// have different reasons and the caller must supply the text. Both outputs are reset first, so
// they hold nothing from an earlier call.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineEtiquette(
    const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur,
    std::span<const uint32_t> AAbsencesExclues, bool &AMotifsDifferents,
    TCardinalDynArray &AProfesseursRemplaces, const TAbsencesCours *AAbsences) const {
    AMotifsDifferents = false;
    AProfesseursRemplaces.clear();
    ADomaine = ADomaine * DomainePlein;
    // Must come before the general EnseignementRemplacement test below, which would otherwise send
    // these courses to OrigineSubstitut.
    if (ACours.StatutCours == EnseignementRemplacement && ACours.EstPermanence)
        return OCEC_Pre_Permanence;
    if (ACours.StatutCours == ConseilDeClasse || ADomaine.EstVide()) return OCEC_Utilisateur;
    if (ACours.StatutCours == EnseignementRemplacement)
        return OrigineSubstitut(ACours, ADomaine, AVueProfesseur, AProfesseursRemplaces);
    const uint32_t n = ACours.Ident;
    // Works on a copy because Exclure removes entries, and the caller's lists must stay whole.
    TAbsencesCours absences = AAbsences ? *AAbsences : AbsencesAnnulantCours(n, ADomaine);
    TCardinalDynArray &t = absences.Professeurs, &k = absences.Classes;
    Exclure(t, AAbsencesExclues);
    Exclure(k, AAbsencesExclues);
    // A manual cancellation outranks the absences, and excluding absences does not lift it.
    if (absences.Manuelle) return OCEC_Pre_Annule;
    if (!t.isEmpty() && !k.isEmpty()) return OCEC_Pre_Annule;
    if (!k.isEmpty()) return OCEC_Pre_AbsenceClasse;
    if (!t.isEmpty()) {
        // Needs no initial value: MotifCommun writes it whatever it answers.
        uint32_t motif;
        if (!MotifCommun(t, motif)) {
            AMotifsDifferents = true;
            return OCEC_Utilisateur;
        }
        // The first absence can speak for the list, since all of them share one reason at this
        // point.
        switch (FRequetesAbsences.StatutMotifDeLAbsence(t.first())) {
        case smAdministratif: return OCEC_Pre_AbsProfMotifAdmn;
        case smPersonnel: return OCEC_Pre_AbsProfMotifPerso;
        case smAccompagnateur: return OCEC_Pre_AbsProfMotifAcc;
        case smAbsEleve: return OCEC_Pre_AbsenceClasse;
        default: return OCEC_Pre_ATraiter;
        }
    }
    // No absence left: the councils name their own label, and each is asked once, whether
    // it holds the course or not; a course held for every other cause has no label.
    if (FSubstituts.EstCoursNonAssure(n, ADomaine, {cacSessionConseil}))
        return OCEC_Pre_AnnuleParSessionConseil;
    if (FSubstituts.EstCoursNonAssure(n, ADomaine, {cacConseilDeClasse}))
        return OCEC_Pre_AnnuleParConseil;
    return EstNonAssureHorsConseils(n, ADomaine, absences) ? OCEC_Pre_Annule : OCEC_Utilisateur;
}

// AGenreTexte picks the text: 0 the label for a kind of resource, 1 the reason, 2 the code. AGenre
// matters for 0 alone. A label that is not found, or another value, gives an empty text.
QString TRequetesVisuEtiquetteCours::TexteDe(uint32_t AEtiquette, int32_t AGenreTexte,
                                             TypeGenreRessource AGenre) const {
    const TypeEtiquetteCours *e = FEtiquettes.Get(AEtiquette);
    if (!e) return QString();
    switch (AGenreTexte) {
    case 0: return FEtiquettes.LibelleEtiquettePourGenre(AEtiquette, AGenre);
    case 1: return e->Raison;
    case 2: return e->Code;
    default: return QString();
    }
}

QString TRequetesVisuEtiquetteCours::StrEtiquettePredefinie(
    const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur, int32_t AGenreTexte,
    std::span<const uint32_t> AAbsencesExclues, TypeGenreRessource AGenre) const {
    return StrEtiquettePredefinie(ACours, ADomaine, AVueProfesseur, AGenreTexte, AAbsencesExclues,
                                  AGenre, nullptr);
}

QString TRequetesVisuEtiquetteCours::StrEtiquettePredefinie(
    const TypeCours &ACours, TypeDomaine ADomaine, bool AVueProfesseur, int32_t AGenreTexte,
    std::span<const uint32_t> AAbsencesExclues, TypeGenreRessource AGenre,
    const TAbsencesCours *AAbsences) const {
    bool differents = false;
    TCardinalDynArray remplaces;
    const TypeOrigineCreationEtiquetteCours origine = OrigineEtiquette(
        ACours, ADomaine, AVueProfesseur, AAbsencesExclues, differents, remplaces, AAbsences);
    // This text is returned whatever AGenreTexte asks for, the code included, as no label stands
    // behind it.
    if (differents)
        return ChargerChaineRessourceTraduite(RequetesVisu_EtiquetteCours_RS_AbsenceDeProfs);
    QString r;
    if (origine != OCEC_Utilisateur)
        r = TexteDe(FEtiquettes.NumeroDeOrigine(origine), AGenreTexte, AGenre);
    // The teachers' names replace the label and the reason, while form 2 keeps the code of the
    // replacement label.
    if (AVueProfesseur && (AGenreTexte == 0 || AGenreTexte == 1) &&
        origine == OCEC_Pre_Remplacement && !remplaces.isEmpty())
        r = Format(ChargerChaineRessourceTraduite(RequetesVisu_EtiquetteCours_RS_RemplacamentDe),
                   FProfesseurs.StrNomsEtPrenoms(
                       std::span<const uint32_t>(remplaces.constData(), size_t(remplaces.size())),
                       MNP_Nom_IPrenom, u", "_s));
    return r;
}

QString TRequetesVisuEtiquetteCours::StrEtiquetteArticle(const TypeCours &ACours,
                                                         TypeDomaine ADomaine, bool AVueProfesseur,
                                                         int32_t AGenreTexte,
                                                         std::span<const uint32_t> AAbsencesExclues,
                                                         TypeGenreRessource AGenre) const {
    ADomaine = ADomaine * DomainePlein;
    // The stored label is read for the first cycle alone: a domain of cycles 5 to 7 takes the
    // label of cycle 5. An empty domain has first cycle 0 and skips the lookup.
    const int32_t premiere = ADomaine.PremierCycle();
    uint32_t etiquette =
        premiere == 0
            ? 0
            : FEtiquettesDeCours.EtiquetteDeCoursEtCycle(ACours.Ident, uint32_t(premiere));
    // Once a number is found the search ends here, even if its text turns out empty.
    if (etiquette != 0) return TexteDe(etiquette, AGenreTexte, AGenre);
    // Read once for the reasons and, when they give no label, for the origin.
    const TAbsencesCours absences = AbsencesAnnulantCours(ACours.Ident, ADomaine);
    etiquette = NumeroEtiquetteMotifsAbsences(ACours.Ident, ADomaine, absences);
    if (etiquette != 0) return TexteDe(etiquette, AGenreTexte, AGenre);
    return StrEtiquettePredefinie(ACours, ADomaine, AVueProfesseur, AGenreTexte, AAbsencesExclues,
                                  AGenre, &absences);
}

QString TRequetesVisuEtiquetteCours::StrEtiquette(uint32_t ACours, TypeDomaine ADomaine,
                                                  TypeGenreRessource AGenre,
                                                  std::span<const uint32_t> AAbsencesExclues,
                                                  bool AVueProfesseur) const {
    // Labels have no separate wording for groups and parts here: both are shown with the text
    // meant for classes.
    if (AGenre == Groupe || AGenre == PartieDivision) AGenre = Classe;
    return StrEtiquetteArticle(FCours.GetExistant(ACours), ADomaine, AVueProfesseur, 0,
                               AAbsencesExclues, AGenre);
}

QString TRequetesVisuEtiquetteCours::StrRaisonArticle(const TypeCours &ACours, TypeDomaine ADomaine,
                                                      std::span<const uint32_t> AAbsencesExclues,
                                                      bool AVueProfesseur) const {
    // Professeur merely fills the parameter, as the kind of resource is not read for a reason; the
    // same goes for the code in StrCode.
    return StrEtiquetteArticle(ACours, ADomaine, AVueProfesseur, 1, AAbsencesExclues, Professeur);
}

QString TRequetesVisuEtiquetteCours::StrRaison(uint32_t ACours, TypeDomaine ADomaine,
                                               std::span<const uint32_t> AAbsencesExclues,
                                               bool AVueProfesseur) const {
    return StrRaisonArticle(FCours.GetExistant(ACours), ADomaine, AAbsencesExclues, AVueProfesseur);
}

QString TRequetesVisuEtiquetteCours::StrCode(uint32_t ACours, TypeDomaine ADomaine,
                                             std::span<const uint32_t> AAbsencesExclues,
                                             bool AVueProfesseur) const {
    return StrEtiquetteArticle(FCours.GetExistant(ACours), ADomaine, AVueProfesseur, 2,
                               AAbsencesExclues, Professeur);
}

// Leaves out the stored label and the label of the absences' reason, and excludes no absence.
QString TRequetesVisuEtiquetteCours::StrRaisonPredefinieArticle(const TypeCours &ACours,
                                                                TypeDomaine ADomaine,
                                                                bool AVueProfesseur) const {
    return StrEtiquettePredefinie(ACours, ADomaine, AVueProfesseur, 1, {}, Professeur);
}

QString TRequetesVisuEtiquetteCours::StrRaisonPredefinie(uint32_t ACours, TypeDomaine ADomaine,
                                                         bool AVueProfesseur) const {
    return StrRaisonPredefinieArticle(FCours.GetExistant(ACours), ADomaine, AVueProfesseur);
}

// Groups the cycles of the domain by predefined label, in order of first appearance. If cycles 3
// and 5 give label 8 and cycle 4 gives label 2, the result is 8 with 3 and 5, then 2 with 4.
QList<TypeCardinalDomaine>
TRequetesVisuEtiquetteCours::EtiquettesParDomaine(uint32_t ACours, TypeDomaine ADomaine) const {
    const TypeCours &cours = FCours.GetExistant(ACours);
    QList<TypeCardinalDomaine> r;
    for (uint32_t w = 1; w <= 62; ++w) {
        if (!ADomaine.Contient(w)) continue;
        // Each cycle is judged on a domain of its own, so a cancellation in one does not colour
        // the others.
        TypeDomaine semaine;
        semaine.AjouterCycle(w);
        // The label is found again from its reason text. Passing false keeps out the teacher's
        // view, whose text names the replaced teachers instead of giving the label's reason.
        const uint32_t etiquette =
            FEtiquettes.NumeroDeRaison(StrRaisonPredefinieArticle(cours, semaine, false));
        // A cycle whose reason matches no label appears nowhere in the result.
        if (etiquette == 0) continue;
        const auto it = std::find_if(r.begin(), r.end(), [&](const TypeCardinalDomaine &p) {
            return p.Numero == etiquette;
        });
        if (it != r.end())
            it->Domaine.AjouterCycle(w);
        else
            r.append(TypeCardinalDomaine(etiquette, semaine));
    }
    return r;
}
