/*
 * Builds the display texts of a responsable: name, civility, contact details, delegate classes,
 * children, and the wording that addresses a household. Most methods look up a record by number,
 * hand the formatting to another query object and give an empty text when the record is missing.
 * StrNomFoyer and StrDestinataireCourrier go further: both call AutreResponsable to find the one
 * other parent the pupils share, then choose between a single name, a couple form and two names.
 * Nothing is cached, so each call reads the records again.
 */
#include "queries/eleves/RequetesVisuResponsable.h"

#include "core/conteneurs/EnsembleString.h"
#include "core/socle/ChaineRessource.h"
#include "queries/base/TextesVisu.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/types/FormatageNomPrenomIndividu.h"

#include <algorithm>

// The code below refers to each entry as RequetesVisu_Responsable_ followed by its RS_ name. The
// entries for "M. et Mme", "M.", "Mme" and "Mlle" are also compared with the civility texts of
// FCivilites, so wording that no longer matches those texts changes which form of address is
// chosen.
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Abrege_Suppleant, "(S)")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_MrEtMme, "M. et Mme")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Mr, "M.")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Mme, "Mme")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Mlle, "Mlle")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Et, "et")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Madame, "Madame")
TAV_RESSOURCE(RequetesVisu_Responsable, RS_Monsieur, "Monsieur")

namespace {
QString TexteResponsable(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}
// The long civility of a couple, where the short one is RS_MrEtMme.
QString MadameMonsieur() {
    return TexteResponsable(RequetesVisu_Responsable_RS_Madame) + QStringLiteral(", ") +
           TexteResponsable(RequetesVisu_Responsable_RS_Monsieur);
}
// Brings its own space on each side, so callers put the names directly around it.
QString Et() { return u' ' + TexteResponsable(RequetesVisu_Responsable_RS_Et) + u' '; }
} // namespace

// StrResponsablesDeEleve relies on the empty text for an unknown number to drop an absent
// guardian.
QString TRequetesVisuResponsable::StrNom(uint32_t AResponsable, TypeModeNomEtPrenom AMode) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? NomPrenomSelonMode(r->Nom, {r->Prenoms}, FCivilites.StrCivilite(r->NumeroCivilite),
                                  AMode)
             : QString();
}

QString TRequetesVisuResponsable::StrCivilite(uint32_t AResponsable,
                                              TypeFormatCivilite AFormat) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? FCivilites.StrCiviliteSelonFormat(r->NumeroCivilite, AFormat) : QString();
}

QString TRequetesVisuResponsable::StrDateNaissance(uint32_t AResponsable) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? StrDateCourteVisu(r->DateNaissance) : QString();
}

QString TRequetesVisuResponsable::StrProfession(uint32_t AResponsable) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    // Either lookup can fail, the person's or the profession's, and both failures end in an empty
    // text.
    const TypeProfession *p = r ? FProfessions.Get(r->NumeroProfession) : nullptr;
    return p ? p->LibelleLong : QString();
}

QString TRequetesVisuResponsable::StrSituation(uint32_t AResponsable) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? FSituations.StrLibelle(r->NumeroSituation) : QString();
}

// Gives 0 when the responsable has no record. The contact methods below pass that 0 on to
// FCoordonnees without testing it.
uint32_t TRequetesVisuResponsable::Coordonnees(uint32_t AResponsable) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? r->NumeroCoordonnees : 0;
}

// Defines a contact method that turns the responsable into its coordinates number and calls the
// FCoordonnees method of the same name. It fits only methods whose sole argument is that number;
// the telephone methods that take more are written out after it.
#define TAV_COORDONNEE_RESPONSABLE(OPERATION)                                                      \
    QString TRequetesVisuResponsable::OPERATION(uint32_t AResponsable) const {                     \
        return FCoordonnees.OPERATION(Coordonnees(AResponsable));                                  \
    }
TAV_COORDONNEE_RESPONSABLE(StrAdresse1)
TAV_COORDONNEE_RESPONSABLE(StrAdresse2)
TAV_COORDONNEE_RESPONSABLE(StrAdresse3)
TAV_COORDONNEE_RESPONSABLE(StrAdresse4)
TAV_COORDONNEE_RESPONSABLE(StrCodePostal)
TAV_COORDONNEE_RESPONSABLE(StrVille)
TAV_COORDONNEE_RESPONSABLE(StrCodeDepartement)
TAV_COORDONNEE_RESPONSABLE(StrCodeProvinceEntreParentheses)
TAV_COORDONNEE_RESPONSABLE(StrProvince)
TAV_COORDONNEE_RESPONSABLE(StrPays)
TAV_COORDONNEE_RESPONSABLE(StrEMail)
TAV_COORDONNEE_RESPONSABLE(StrIndicatifTelPortable)
#undef TAV_COORDONNEE_RESPONSABLE

QString TRequetesVisuResponsable::StrTelephoneFixe(uint32_t AResponsable, bool AFormate) const {
    return FCoordonnees.StrTelephoneFixe(Coordonnees(AResponsable), AFormate);
}
QString TRequetesVisuResponsable::StrAutreTelephone(uint32_t AResponsable, bool AFormate) const {
    return FCoordonnees.StrAutreTelephone(Coordonnees(AResponsable), AFormate);
}
QString TRequetesVisuResponsable::StrTelephonePortableSelonMode(uint32_t AResponsable,
                                                                int32_t AMode,
                                                                const QString &AReference) const {
    return FCoordonnees.StrTelephonePortableSelonMode(Coordonnees(AResponsable), AMode, AReference);
}
QString TRequetesVisuResponsable::StrTelephoneFixeSelonMode(uint32_t AResponsable, int32_t AMode,
                                                            const QString &AReference) const {
    return FCoordonnees.StrTelephoneFixeSelonMode(Coordonnees(AResponsable), AMode, AReference);
}
QString TRequetesVisuResponsable::StrAutreTelephoneSelonMode(uint32_t AResponsable, int32_t AMode,
                                                             const QString &AReference) const {
    return FCoordonnees.StrAutreTelephoneSelonMode(Coordonnees(AResponsable), AMode, AReference);
}

QString TRequetesVisuResponsable::StrNomsDeuxResponsables(uint32_t AResponsable, uint32_t AAutre,
                                                          TypeModeNomEtPrenom AMode) const {
    // With no first person there is nothing to join, so the second name stands alone without "et".
    if (AResponsable == 0) return AAutre == 0 ? QString() : StrNom(AAutre, AMode);
    QString r = StrNom(AResponsable, AMode);
    if (AAutre != 0) r += Et() + StrNom(AAutre, AMode);
    return r;
}

// Looks for one person present in the parent pairs of the pupils. The first pupil with exactly two
// parents sets the candidate, and each later pair must contain it or the result is empty. For
// responsable 5, the pairs {5, 8} and {8, 5} give 8, while {5, 8} and {5, 9} give nothing. Numero
// 0 in the result means that no such person was found.
TRequetesVisuResponsable::TAutreResponsable
TRequetesVisuResponsable::AutreResponsable(uint32_t AResponsable,
                                           std::span<const uint32_t> AEleves) const {
    TAutreResponsable autre;
    for (uint32_t eleve : AEleves) {
        const TCardinalDynArray parents = FEleves.ResponsablesDEleve(eleve);
        // A pupil with none, one or more than two parents is ignored: it neither sets the
        // candidate nor rules it out.
        if (parents.size() != 2) continue;
        const uint32_t o = parents[0] == AResponsable ? parents[1] : parents[0];
        if (autre.Numero == 0) {
            // When AResponsable is missing from the pair, o is merely parents[0] and not a
            // partner, so the search stops. A pair that lists AResponsable twice stops it too.
            if (o == AResponsable || (parents[0] != AResponsable && parents[1] != AResponsable))
                return {};
            autre.Numero = o;
            // The two mail flags come from the relation between this first retained pupil and the
            // candidate. Later pupils do not update them, so the order of AEleves can change the
            // flags.
            const TypeRelationEleveResponsable *lien =
                FEleves.Get(FEleves.NumeroRelation(eleve, o));
            autre.InfosEleve = lien && lien->DestinataireInfosEleve;
            autre.InfosRencontre = lien && lien->DestinataireInfosRencontre;
        } else if (parents[0] != autre.Numero && parents[1] != autre.Numero) {
            return {};
        }
    }
    return autre;
}

// Starts from the name of AResponsable alone and keeps it unless the tests below allow both
// parents to be grouped. The children are read from the relations here, whereas
// StrDestinataireCourrier receives them from its caller.
QString TRequetesVisuResponsable::StrNomFoyer(uint32_t AResponsable) const {
    const TypeResponsable *p = FResponsables.Get(AResponsable);
    if (!p) return QString();
    const QString texte = StrNom(AResponsable, MNP_Civ_Prenom_Nom);
    TCardinalDynArray enfants = FEleves.ElevesDeResponsable(AResponsable);
    // AutreResponsable takes its flags from the first pupil that qualifies; sorting makes that the
    // lowest number, whatever the order of the relations.
    std::sort(enfants.begin(), enfants.end());
    const TAutreResponsable o = AutreResponsable(
        AResponsable, std::span<const uint32_t>(enfants.constData(), size_t(enfants.size())));
    const TypeResponsable *autre = FResponsables.Get(o.Numero);
    if (!autre) return texte;
    const QString couple = TexteResponsable(RequetesVisu_Responsable_RS_MrEtMme);
    // Grouping is refused when the other parent may get paper mail and is a recipient for
    // meetings, when the addresses differ, or when either record already has the couple's
    // civility, which would count a couple twice.
    if ((FResponsables.GetCourrierPapierAutorise(o.Numero) && o.InfosRencontre) ||
        !FResponsables.OntMemeAdresse(AResponsable, o.Numero) ||
        FCivilites.StrCivilite(p->NumeroCivilite) == couple ||
        FCivilites.StrCivilite(autre->NumeroCivilite) == couple)
        return texte;
    // Case is ignored, so "DURAND" and "Durand" are the same family name; names that differ are
    // both written out.
    if (p->Nom.compare(autre->Nom, Qt::CaseInsensitive) != 0)
        return texte + Et() + StrNom(o.Numero, MNP_Civ_Prenom_Nom);
    // The first names are those of the person asked for: Paul Durand gives "M. et Mme Paul
    // Durand", and his partner Anne gives "M. et Mme Anne Durand".
    return couple + u' ' + p->Prenoms + u' ' + p->Nom;
}

// Prepares the text for AResponsable alone, returns it at each test that rules out grouping, and
// only then picks a couple form or a text with both parents. ACiviliteSeule asks for civilities
// without names. AFormat counts only in that case, and AMode only in the other.
QString TRequetesVisuResponsable::StrDestinataireCourrier(uint32_t AResponsable,
                                                          std::span<const uint32_t> AEleves,
                                                          int32_t ACategorie, bool ACiviliteSeule,
                                                          TypeFormatCivilite AFormat,
                                                          TypeModeNomEtPrenom AMode) const {
    const TypeResponsable *p = FResponsables.Get(AResponsable);
    if (!p) return QString();
    const QString couple = TexteResponsable(RequetesVisu_Responsable_RS_MrEtMme);
    const QString monsieur = TexteResponsable(RequetesVisu_Responsable_RS_Mr);
    const QString madame = TexteResponsable(RequetesVisu_Responsable_RS_Mme);
    const QString civP = FCivilites.StrCivilite(p->NumeroCivilite);
    QString base;
    if (!ACiviliteSeule)
        base = StrNom(AResponsable, AMode);
    else if (AFormat == FC_Long)
        base = civP == couple ? MadameMonsieur() : FCivilites.StrCiviliteLongue(p->NumeroCivilite);
    else
        base = civP;

    // This category keeps to the single person, so the search for another parent is skipped.
    if (ACategorie == CategorieSansCouple) return base;
    const TAutreResponsable o = AutreResponsable(AResponsable, AEleves);
    const TypeResponsable *autre = FResponsables.Get(o.Numero);
    if (!autre) return base;
    const bool papier = FResponsables.GetCourrierPapierAutorise(o.Numero);
    // General information is a flag on the person's own record, while the other two belong to the
    // relation with a pupil and come through AutreResponsable. A category with no rule of its own
    // ends on the pupil information flag.
    const bool recoit = ACategorie == CategorieInfosGenerales ? autre->DestinataireInfosGenerales
                        : ACategorie == CategorieRencontres   ? o.InfosRencontre
                                                              : o.InfosEleve;
    const QString civO = FCivilites.StrCivilite(autre->NumeroCivilite);
    // A parent who receives this kind of mail on paper is not named on the partner's letter. The
    // address and couple tests are the same as in StrNomFoyer.
    if ((papier && recoit) || !FResponsables.OntMemeAdresse(AResponsable, o.Numero) ||
        civP == couple || civO == couple)
        return base;

    // The first names are those of p unless the other parent is "M.". For Anne Durand, whose
    // partner is M. Paul Durand, the default gives "M. et Mme Paul Durand" and MNP_Civ_Nom_Prenom
    // gives "M. et Mme Durand Paul". Using the family name of p is enough, since the names are
    // known to match whenever this form includes them.
    const auto texteCouple = [&]() {
        if (ACiviliteSeule) return AFormat == FC_Long ? MadameMonsieur() : couple;
        const QString prenoms = civO != monsieur ? p->Prenoms : autre->Prenoms;
        switch (AMode) {
        case MNP_Civ_Nom: return couple + u' ' + p->Nom;
        case MNP_Civ_Nom_Prenom: return couple + u' ' + p->Nom + u' ' + prenoms;
        default: return couple + u' ' + prenoms + u' ' + p->Nom;
        }
    };
    const QString mlle = TexteResponsable(RequetesVisu_Responsable_RS_Mlle);
    // A shared family name makes a couple only when the civilities differ and neither is "Mlle".
    // Two persons both marked "M." go on to the forms that mention each of them.
    if (p->Nom.compare(autre->Nom, Qt::CaseInsensitive) == 0 && civP != civO && civP != mlle &&
        civO != mlle)
        return texteCouple();
    if (!ACiviliteSeule) return StrNom(AResponsable, AMode) + Et() + StrNom(o.Numero, AMode);
    // From here on only civilities are written, so different family names no longer matter: "M."
    // with "Mme", in either order, takes the couple form.
    if ((civP == monsieur && civO == madame) || (civP == madame && civO == monsieur))
        return texteCouple();
    const QString textP = FCivilites.StrCiviliteSelonFormat(p->NumeroCivilite, AFormat);
    const QString textO = FCivilites.StrCiviliteSelonFormat(autre->NumeroCivilite, AFormat);
    // The other parent goes first unless that parent is "M." or p is "Mme". If p is "M." and the
    // other "Mlle", the "Mlle" leads; if p is "Mme" and the other "Mlle", p leads. The order is
    // decided on the short civilities, whatever AFormat the text uses.
    return civO != monsieur && civP != madame ? textO + QStringLiteral(", ") + textP
                                              : textP + QStringLiteral(", ") + textO;
}

QString TRequetesVisuResponsable::StrClassesDelegue(uint32_t AResponsable) const {
    QString r;
    for (uint32_t relation : FClasses.RelationsDuResponsable(AResponsable)) {
        const TypeRelationClasseResponsable *rel = FClasses.Get(relation);
        if (!rel) continue;
        QString texte = FVisuClasses.StrNom(rel->NumeroClasse);
        if (rel->GenreDelegue == DCR_Suppleant)
            texte += u' ' + TexteResponsable(RequetesVisu_Responsable_RS_Abrege_Suppleant);
        if (texte.isEmpty()) continue;
        // The separator depends on the text already written, so skipped relations leave no stray
        // comma.
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += texte;
    }
    return r;
}

// Uses the marking of StrClassesDelegue on class numbers given by the caller, with the titular
// classes first. ATitulaire holding 6A and ASuppleant holding 6B give "6A, 6B (S)".
QString TRequetesVisuResponsable::StrClassesDelegueTitulaireEtSuppleant(
    std::span<const uint32_t> ATitulaire, std::span<const uint32_t> ASuppleant) const {
    QStringList textes;
    for (uint32_t c : ATitulaire) textes.append(FVisuClasses.StrNom(c));
    for (uint32_t c : ASuppleant)
        textes.append(FVisuClasses.StrNom(c) + u' ' +
                      TexteResponsable(RequetesVisu_Responsable_RS_Abrege_Suppleant));
    return textes.join(QStringLiteral(", "));
}

// The reverse of StrClassesDelegue: it names the delegates of one class, in the order of the
// class's relations. AUnParLigne changes only the separator, to a carriage return and line feed.
QString TRequetesVisuResponsable::StrDeleguesDeClasse(uint32_t AClasse, bool AUnParLigne) const {
    QStringList textes;
    for (uint32_t relation : FClasses.RelationsDeLaClasse(AClasse)) {
        const TypeRelationClasseResponsable *rel = FClasses.Get(relation);
        if (!rel) continue;
        QString texte = StrNom(rel->NumeroResponsable, MNP_Civ_Nom_Prenom);
        if (rel->GenreDelegue == DCR_Suppleant)
            texte += u' ' + TexteResponsable(RequetesVisu_Responsable_RS_Abrege_Suppleant);
        textes.append(texte);
    }
    return textes.join(AUnParLigne ? QStringLiteral("\r\n") : QStringLiteral(", "));
}

QString TRequetesVisuResponsable::StrModificationsSiecle(uint32_t AResponsable,
                                                         const QString &ASeparateur) const {
    const TypeResponsable *p = FResponsables.Get(AResponsable);
    if (!p) return QString();
    QString r;
    // The labels follow the order of the enumeration, not the order in which changes were made.
    // Both bounds are included, so a value added after msrEMail is not written until the upper
    // bound moves.
    for (int m = msrCreation; m <= msrEMail; ++m) {
        if (!p->ModificationsSiecle.Contient(TypeModificationSiecleResponsable(m))) continue;
        if (!r.isEmpty()) r += ASeparateur;
        r += LibelleModificationSiecleResponsable(TypeModificationSiecleResponsable(m));
    }
    return r;
}

QStringList TRequetesVisuResponsable::StrElevesAvecClasse(uint32_t AResponsable) const {
    // The set compares whole lines, so two children with the same name and the same class give one
    // line.
    TypeEnsembleString textes;
    if (!FResponsables.Get(AResponsable)) return {};
    for (uint32_t e : FEleves.ElevesDeResponsable(AResponsable))
        textes.Add(FVisuEleves.StrNom(e, MNP_Nom_Prenom) + QStringLiteral(" (") +
                   FVisuEleves.StrClasse(e) + u')');
    return textes.GetItems();
}
