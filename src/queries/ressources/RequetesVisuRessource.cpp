/*
 * Turns a resource kind and number into display text: names, joined lists, headcounts, quantities,
 * notes and the generic words for a kind. StrNomRessource chooses the method or sibling display
 * object for the kind, and the list methods feed such single-name methods to one joining helper.
 * Mixed or derived lists first collect their numbers in TypeEnsembleCardinal, then group or sort
 * them before asking for names. A record that is not found generally gives an empty string rather
 * than an error, so callers need no lookup of their own.
 */
#include "queries/ressources/RequetesVisuRessource.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include <algorithm>
#include <array>

// Aucun and Aucune agree with the French gender of the kind, so entries stay separate even where
// their text is the same. StrAucunDuGenre and StrLibelleGenre choose among them.
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunProfesseur, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunGroupe, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucuneClasse, "Aucune")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunePartieDivision, "Aucune")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucuneSalle, "Aucune")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunEleve, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunResponsable, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunPersonnel, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucuneMatiere, "Aucune")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunePartition, "Aucune")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_AucunMateriel, "Aucun")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Professeur, "Professeur")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Groupe, "Groupe")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Classe, "Classe")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Partie, "Partie")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Salle, "Salle")
TAV_RESSOURCE(RequetesVisu_Ressource, RS_Materiel, "Matériel")

namespace {
// The span borrows the list's storage and does not keep it alive. Passing it GetItems() directly
// is valid only while the call in that same expression runs; storing the span would leave it
// dangling.
std::span<const uint32_t> VueRessources(const QList<uint32_t> &ANumeros) {
    return std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size()));
}
// Empty text still gets its brackets, giving "<>".
QString EntreChevrons(const QString &ATexte) { return u'<' + ATexte + u'>'; }
} // namespace

QString TRequetesVisuRessource::StrNomRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                TypeModeNomEtPrenom AMode,
                                                TypeChainePartieDeClasse APartie,
                                                TypeOptionsNomGroupe AOptions) const {
    // Each extra argument matters only to some kinds: AMode to people, APartie to class parts,
    // AOptions to groups. A kind without a case gives an empty string.
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return FProfesseurs.StrNom(ANumero, AMode);
    case TypeGenreRessource::Groupe: return StrNomGroupe(ANumero, AOptions);
    case TypeGenreRessource::Classe: return StrNomClasse(ANumero);
    case TypeGenreRessource::PartieDivision: return StrNomPartieDeClasse(ANumero, APartie, false);
    case TypeGenreRessource::Salle: return StrNomSalle(ANumero);
    case TypeGenreRessource::Eleve: return FEleves.StrNom(ANumero, AMode);
    case TypeGenreRessource::Personnel: return FPersonnels.StrNom(ANumero, AMode);
    case TypeGenreRessource::Matiere: return FMatieres.GetLibelle(ANumero);
    case TypeGenreRessource::Partition: return StrNomPartition(ANumero, false);
    case TypeGenreRessource::Materiel: return StrNomMateriel(ANumero);
    default: return QString();
    }
}

QString
TRequetesVisuRessource::StrNomRessourceFormatStandard(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      bool APourDorvane, TypeModeNomEtPrenom AMode,
                                                      TypeChainePartieDeClasse APartie) const {
    // Only the bare part name needs brackets added here, turning "G1" into "<G1>". The other part
    // forms already carry their own, as in "<3A> G1", and go through the general path below.
    if (AGenre == TypeGenreRessource::PartieDivision && APartie == Partie_Nom)
        return EntreChevrons(StrNomRessource(AGenre, ANumero, AMode, Partie_Nom, {}));
    // ONG_FormatStandard has a visible effect only together with ONG_PourDorvane, because
    // StrNomGroupe tests it only in that branch: "[X]" with both options, the plain NomTav with
    // the first alone.
    TypeOptionsNomGroupe options{ONG_FormatStandard};
    if (APourDorvane) options.Inclure(ONG_PourDorvane);
    return StrNomRessource(AGenre, ANumero, AMode, APartie, options);
}

QString TRequetesVisuRessource::StrNomsRessourcesDuGenre(TypeGenreRessource AGenre,
                                                         std::span<const uint32_t> ANumeros,
                                                         const QString &ASeparateur,
                                                         TypeModeNomEtPrenom AMode,
                                                         TypeChainePartieDeClasse APartie,
                                                         TypeOptionsNomGroupe AOptions) const {
    // Names are produced in the order of ANumeros; no sorting takes place here.
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        ANumeros, [&](uint32_t n) { return StrNomRessource(AGenre, n, AMode, APartie, AOptions); },
        ASeparateur, true);
}

QString
TRequetesVisuRessource::StrNomsRessources(const TypeListeGenreRessourceEtNumero &ARessources,
                                          const QString &ASeparateur, TypeModeNomEtPrenom AMode,
                                          TypeChainePartieDeClasse APartie,
                                          TypeOptionsNomGroupe AOptions) const {
    // One collection per kind, indexed by the enumeration value, so the result follows kind order
    // and not input order: entries of kinds 2, 0, 2 give the kind 0 name first, then those of kind
    // 2.
    std::array<TypeEnsembleCardinal, 11> parGenre;
    // The bound check protects the array index; an entry whose kind is 11 or more is left out of
    // the text.
    for (const TypeGenreRessourceEtNumero &r : ARessources)
        if (size_t(r.Genre) < parGenre.size()) parGenre[size_t(r.Genre)].Add(r.Numero);
    QString texte;
    for (size_t g = 0; g < parGenre.size(); ++g) {
        // The list is kept in a local because the span passed to StrNomsRessourcesDuGenre points
        // into it.
        const QList<uint32_t> numeros = parGenre[g].GetItems();
        if (numeros.isEmpty()) continue;
        if (!texte.isEmpty()) texte += ASeparateur;
        texte += StrNomsRessourcesDuGenre(TypeGenreRessource(g), VueRessources(numeros),
                                          ASeparateur, AMode, APartie, AOptions);
    }
    return texte;
}

QString TRequetesVisuRessource::StrNomClasse(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    return c ? c->Nom : QString();
}

QString TRequetesVisuRessource::StrNomsClasses(std::span<const uint32_t> AClasses,
                                               const QString &ASeparateur) const {
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        AClasses, [this](uint32_t n) { return StrNomClasse(n); }, ASeparateur, true);
}

QString TRequetesVisuRessource::StrNomsClassesTriees(std::span<const uint32_t> AClasses,
                                                     const QString &ASeparateur) const {
    // The sorted numbers go into a separate array, since AClasses is a read-only view of the
    // caller's data. The order is that of the IndexOrdreNom index, not a comparison made here.
    TCardinalDynArray tries;
    FClasses.IndexOrdreNom().TrierNumeros(tries, AClasses, true);
    return StrNomsClasses(std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
                          ASeparateur);
}

QString TRequetesVisuRessource::StrNomNiveauDeClasse(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    // Two lookups in a row: an unknown class or a class whose level is not found both end as an
    // empty string.
    const TypeNiveau *n = c ? FNiveaux.Get(c->NumeroNiveau) : nullptr;
    return n ? n->Libelle : QString();
}

QString TRequetesVisuRessource::StrEffectifClasse(uint32_t AClasse) const {
    const TypeClasse *c = FClasses.Get(AClasse);
    if (!c) return QString();
    // A known class with no headcount shows "-", while an unknown class shows nothing; 28 gives
    // "28".
    return c->Effectif == 0 ? QStringLiteral("-") : QString::number(c->Effectif);
}

QString TRequetesVisuRessource::StrNomClasseDeEleve(uint32_t AEleve) const {
    // The pupil's class number is resolved first; if it matches no class, StrNomClasse supplies
    // the empty string.
    return StrNomClasse(FRequetesEleve.ClasseDeEleveSurAnnee(AEleve));
}

QString TRequetesVisuRessource::StrNomGroupe(uint32_t AGroupe,
                                             TypeOptionsNomGroupe AOptions) const {
    // The sibling product's name is the only one that can be bracketed; without ONG_PourDorvane
    // the other options are ignored.
    if (AOptions.Contient(ONG_PourDorvane))
        return FGroupes.StrNomDorvane(AGroupe, AOptions.Contient(ONG_FormatStandard));
    return FGroupes.StrNomTav(AGroupe);
}

QStringList TRequetesVisuRessource::StrNomsNiveauxDuGroupe(uint32_t AGroupe) const {
    QStringList r;
    // Levels that cannot be found are skipped, so the list can be shorter than the set of numbers
    // and its positions must not be matched against it.
    for (uint32_t n : FRequetesGroupe.NiveauxDuGroupe(AGroupe).GetItems())
        if (const TypeNiveau *niveau = FNiveaux.Get(n)) r.append(niveau->Libelle);
    return r;
}

QString TRequetesVisuRessource::StrNomPartieDeClasse(uint32_t APartie,
                                                     TypeChainePartieDeClasse AChaine,
                                                     bool AAvecMarge) const {
    // An unknown part returns before any formatting, so it gets neither brackets nor margin. For a
    // known one, a pupil number of 0 falls back to the stored name even when the part is marked as
    // made for a pupil.
    const TypePartieDeClasse *p = FParties.Get(APartie);
    if (!p) return QString();
    // A part made for one pupil is named by him.
    const QString n = p->GenerationAutomatique == GAPEleve && p->ValeurGeneration != 0
                          ? FEleves.StrNom(p->ValeurGeneration, MNP_Nom_Prenom)
                          : p->Nom;
    QString r;
    // For part "G1" of class "3A" and partition "LV2", the cases give in order "G1", "<LV2> G1",
    // "<3A> G1", "<3A> <LV2> G1" and "<3A>". Any other value leaves the text empty.
    switch (AChaine) {
    case Partie_Nom: r = n; break;
    case Partie_PartitionNom:
        r = EntreChevrons(StrNomPartition(p->NumeroPartition, false)) + u' ' + n;
        break;
    case Partie_ClasseNom: r = EntreChevrons(StrNomClasse(p->NumeroClasse)) + u' ' + n; break;
    case Partie_ClassePartitionNom:
        r = EntreChevrons(StrNomClasse(p->NumeroClasse)) + QStringLiteral(" <") +
            StrNomPartition(p->NumeroPartition, false) + QStringLiteral("> ") + n;
        break;
    case Partie_UniquementClasse: r = EntreChevrons(StrNomClasse(p->NumeroClasse)); break;
    default: break;
    }
    // The margin is six spaces, placed before whatever text the switch produced.
    return AAvecMarge ? QStringLiteral("      ") + r : r;
}

QString TRequetesVisuRessource::StrNomsPartiesDeClasse(std::span<const uint32_t> AParties,
                                                       TypeChainePartieDeClasse AChaine,
                                                       const QString &ASeparateur) const {
    // The parts keep the caller's order, which StrComposantesDeEleveDansGroupes relies on after
    // sorting them. The margin is turned off so that it does not appear between separators.
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        AParties, [this, AChaine](uint32_t n) { return StrNomPartieDeClasse(n, AChaine, false); },
        ASeparateur, true);
}

QString TRequetesVisuRessource::StrNomsClassesTriesDesParties(std::span<const uint32_t> AParties,
                                                              const QString &ASeparateur) const {
    if (AParties.empty()) return QString();
    TypeEnsembleCardinal classes;
    // Each part is replaced by the number of its class; the collected classes are then sorted and
    // named together, so the order of the parts does not affect the order of the text.
    for (uint32_t p : AParties) classes.Add(FParties.GetNumeroClasse(p));
    return StrNomsClassesTriees(VueRessources(classes.GetItems()), ASeparateur);
}

QString TRequetesVisuRessource::StrEffectifPartieDeClasse(uint32_t APartie) const {
    const TypePartieDeClasse *p = FParties.Get(APartie);
    if (!p) return QString();
    return p->Effectif == 0 ? QStringLiteral("-") : QString::number(p->Effectif);
}

QString TRequetesVisuRessource::StrNomPartition(uint32_t APartition, bool AAvecClasse) const {
    const TypePartition *p = FPartitions.Get(APartition);
    if (!p) return QString();
    // With the class, partition "LV2" of class "3A" gives "<3A> LV2". StrNomPartieDeClasse asks
    // for the short form because it adds the class and brackets itself.
    return AAvecClasse ? EntreChevrons(StrNomClasse(p->NumeroClasse)) + u' ' + p->Nom : p->Nom;
}

QString TRequetesVisuRessource::StrNomSalle(uint32_t ASalle) const {
    const TypeSalle *s = FSalles.Get(ASalle);
    return s ? s->Nom : QString();
}

QString TRequetesVisuRessource::StrNomSalles(std::span<const uint32_t> ASalles,
                                             const QString &ASeparateur) const {
    // The last argument is false here, whereas the class and part lists pass true; keep that
    // difference if these methods are ever merged.
    return TDynArray::ChaineDesLibellesArticles<uint32_t>(
        ASalles, [this](uint32_t n) { return StrNomSalle(n); }, ASeparateur, false);
}

QString TRequetesVisuRessource::StrNombreSalle(uint32_t ASalle) const {
    const TypeSalle *s = FSalles.Get(ASalle);
    // An unknown room counts as 0, and anything below 1 gives an empty string, unlike the
    // headcounts, which show "-" for 0.
    const int32_t n = s ? s->NombreDOccurences : 0;
    return n < 1 ? QString() : QString::number(n);
}

QString TRequetesVisuRessource::StrInfosSalle(uint32_t ASalle) const {
    const TypeSalle *s = FSalles.Get(ASalle);
    return s ? s->Infos : QString();
}

QString TRequetesVisuRessource::StrNomGroupeDeSalles(uint32_t ASalle, bool AEntreParentheses,
                                                     bool AAvecBlanc) const {
    const uint32_t groupe = FRelationsSalles.GetGroupeDeSalle(ASalle);
    // 0 means that the room belongs to no group. A group is itself stored as a room, which is why
    // its name comes from StrNomSalle.
    if (groupe == 0) return QString();
    const QString nom = StrNomSalle(groupe);
    // An empty name is returned as it is, to avoid showing "()". AAvecBlanc counts only with
    // parentheses: "Labo" becomes " (Labo)" with the blank, "(Labo)" without it, and stays "Labo"
    // when no parentheses are asked for.
    if (!AEntreParentheses || nom.isEmpty()) return nom;
    return (AAvecBlanc ? QStringLiteral(" (") : QStringLiteral("(")) + nom + u')';
}

QString TRequetesVisuRessource::StrNomMateriel(uint32_t AMateriel) const {
    const TypeMateriel *m = FMateriels.Get(AMateriel);
    return m ? m->Nom : QString();
}

QString TRequetesVisuRessource::StrNombreMateriel(uint32_t AMateriel) const {
    const TypeMateriel *m = FMateriels.Get(AMateriel);
    // Same rule as for rooms: unknown equipment and quantities below 1 both give an empty string.
    const int32_t n = m ? m->NombreDOccurrences : 0;
    return n < 1 ? QString() : QString::number(n);
}

QString TRequetesVisuRessource::StrInfosMateriel(uint32_t AMateriel) const {
    const TypeMateriel *m = FMateriels.Get(AMateriel);
    return m ? m->Infos : QString();
}

QString TRequetesVisuRessource::StrComposantesDeEleveDansGroupes(uint32_t AEleve,
                                                                 std::span<const uint32_t> AGroupes,
                                                                 TDateTime ADebut, TDateTime AFin,
                                                                 TypeChainePartieDeClasse AChaine,
                                                                 const QString &ASeparateur) const {
    // Components from all the groups are pooled before naming, so classes and parts are each
    // ordered across groups and not group by group. ADebut and AFin only pass through to the
    // query.
    TypeEnsembleCardinal classes, parties;
    for (uint32_t g : AGroupes)
        for (const TypeGenreRessourceEtNumero &c :
             FRequetesEleve.ComposantesDuGroupeDEleve(AEleve, g, ADebut, AFin)) {
            // Components of other kinds are ignored.
            if (c.Genre == TypeGenreRessource::Classe) classes.Add(c.Numero);
            if (c.Genre == TypeGenreRessource::PartieDivision) parties.Add(c.Numero);
        }
    const QString texteClasses =
        StrNomsClassesTriees(VueRessources(classes.GetItems()), ASeparateur);
    // Parts by partition number, then by name.
    QList<uint32_t> ordre;
    // Unknown parts must be dropped before sorting, because the comparison below dereferences the
    // result of Get without testing it.
    for (uint32_t p : parties.GetItems())
        if (FParties.Get(p)) ordre.append(p);
    // Parts (partition 2, "A"), (1, "B"), (1, "A") come out as 1 "A", 1 "B", 2 "A". Parts equal on
    // both keys keep their previous relative order, as the sort is stable.
    std::stable_sort(ordre.begin(), ordre.end(), [this](uint32_t A, uint32_t B) {
        const TypePartieDeClasse &a = *FParties.Get(A), &b = *FParties.Get(B);
        if (a.NumeroPartition != b.NumeroPartition) return a.NumeroPartition < b.NumeroPartition;
        return a.Nom < b.Nom;
    });
    const QString texteParties = StrNomsPartiesDeClasse(VueRessources(ordre), AChaine, ASeparateur);
    return texteClasses.isEmpty() ? texteParties : texteClasses + ASeparateur + texteParties;
}

QString TRequetesVisuRessource::StrLibelleGenre(TypeGenreRessource AGenre) {
    // The switch only selects the entry, and the translation is loaded once at the end. The
    // default case returns straight away, so the pointer is set whenever it is dereferenced.
    const TChaineRessource *t = nullptr;
    switch (AGenre) {
    case TypeGenreRessource::Professeur: t = &RequetesVisu_Ressource_RS_Professeur; break;
    case TypeGenreRessource::Groupe: t = &RequetesVisu_Ressource_RS_Groupe; break;
    case TypeGenreRessource::Classe: t = &RequetesVisu_Ressource_RS_Classe; break;
    case TypeGenreRessource::PartieDivision: t = &RequetesVisu_Ressource_RS_Partie; break;
    case TypeGenreRessource::Salle: t = &RequetesVisu_Ressource_RS_Salle; break;
    case TypeGenreRessource::Materiel: t = &RequetesVisu_Ressource_RS_Materiel; break;
    default: return QStringLiteral("???");
    }
    return ChargerChaineRessourceTraduite(*t);
}

QString TRequetesVisuRessource::StrAucunDuGenre(TypeGenreRessource AGenre) {
    // The position in this table is the numeric value of the kind, so the order must follow the
    // enumeration: value 2 picks the class entry, "Aucune". A new kind needs its entry at the
    // matching position.
    static constexpr const TChaineRessource *mots[] = {
        &RequetesVisu_Ressource_RS_AucunProfesseur,
        &RequetesVisu_Ressource_RS_AucunGroupe,
        &RequetesVisu_Ressource_RS_AucuneClasse,
        &RequetesVisu_Ressource_RS_AucunePartieDivision,
        &RequetesVisu_Ressource_RS_AucuneSalle,
        &RequetesVisu_Ressource_RS_AucunEleve,
        &RequetesVisu_Ressource_RS_AucunResponsable,
        &RequetesVisu_Ressource_RS_AucunPersonnel,
        &RequetesVisu_Ressource_RS_AucuneMatiere,
        &RequetesVisu_Ressource_RS_AucunePartition,
        &RequetesVisu_Ressource_RS_AucunMateriel};
    // The conversion to size_t turns a negative value into a very large one, so a single
    // comparison rejects both ends of the range and gives an empty string.
    const size_t i = size_t(AGenre);
    return i < std::size(mots) ? ChargerChaineRessourceTraduite(*mots[i]) : QString();
}
