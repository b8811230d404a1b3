/*
 * Reads and writes course labels and keeps the predefined ones present in the base. Both stored
 * layouts are read through one shared template, which is told how many label texts the record
 * holds; writing uses the current layout. A table ties each predefined origin to its reason, its
 * texts per resource kind and its code, and the initial-rows manager goes through it to find,
 * correct or create the matching rows. The factory chooses the layout from the base's version and
 * attaches that manager to the table it has just created.
 */
#include "stored/cours/NetEtiquetteCours.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// Several predefined labels share a text, so changing one here can reach further than its name
// suggests: the code "AB" serves four labels, "RT" two, and "Cours maintenu" is also shown for a
// change of subject. The reasons do more than display: they are compared with the rows' reasons
// and used to look rows up.
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonMotifAdministratif, "motif administratif")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonMotifPersonnel, "motif personnel")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonMotifAccompagnateur, "motif accompagnateur")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonAbsenceClasse, "Absence de classe")
TAV_RESSOURCE(NetEtiquetteCours, RS_ConseilDeClasse, "Conseil de classe")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonAnnulation, "Annulation de séance")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonDeplacement, "Déplacement de séance")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonCreation, "Création d'une séance")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonMaintien, "Maintien de séance")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonModification, "Modification de séance")
TAV_RESSOURCE(NetEtiquetteCours, RS_Permanence, "Permanence")
TAV_RESSOURCE(NetEtiquetteCours, RS_Remplacement, "Remplacement")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonAutres, "Autres")
TAV_RESSOURCE(NetEtiquetteCours, RS_Reporte, "Reporté")
TAV_RESSOURCE(NetEtiquetteCours, RS_Report, "Report")
TAV_RESSOURCE(NetEtiquetteCours, RS_ReservationSalle, "Réservation de salle")
TAV_RESSOURCE(NetEtiquetteCours, RS_ChangementSalle, "Changement de salle")
TAV_RESSOURCE(NetEtiquetteCours, RS_ReservationMateriel, "Réservation de matériel")
TAV_RESSOURCE(NetEtiquetteCours, RS_RaisonChangementMatiere, "Changement de matière")
TAV_RESSOURCE(NetEtiquetteCours, RS_SessionDeConseil, "Session de conseil")
TAV_RESSOURCE(NetEtiquetteCours, RS_AbsAdministrative, "Abs administrative")
TAV_RESSOURCE(NetEtiquetteCours, RS_AbsPersonnelle, "Abs personnelle")
TAV_RESSOURCE(NetEtiquetteCours, RS_Accompagnement, "Accompagnement")
TAV_RESSOURCE(NetEtiquetteCours, RS_ProfAbsent, "Prof. absent")
TAV_RESSOURCE(NetEtiquetteCours, RS_ClasseAbsente, "Classe absente")
TAV_RESSOURCE(NetEtiquetteCours, RS_Absente, "Absente")
TAV_RESSOURCE(NetEtiquetteCours, RS_CoursAnnule, "Cours annulé")
TAV_RESSOURCE(NetEtiquetteCours, RS_CoursDeplace, "Cours déplacé")
TAV_RESSOURCE(NetEtiquetteCours, RS_Exceptionnel, "Exceptionnel")
TAV_RESSOURCE(NetEtiquetteCours, RS_CoursMaintenu, "Cours maintenu")
TAV_RESSOURCE(NetEtiquetteCours, RS_CoursModifie, "Cours modifié")
TAV_RESSOURCE(NetEtiquetteCours, RS_ATraiter, "?")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeAbsence, "AB")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeConseil, "CC")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeAnnule, "CA")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeDeplace, "DP")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeExceptionnel, "EX")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeMaintenu, "MN")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeModifie, "MD")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodePermanence, "PM")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeRemplacement, "RP")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeReport, "RT")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeReservationSalle, "RS")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeChangementSalle, "CS")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeReservationMateriel, "RM")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeChangementMatiere, "CM")
TAV_RESSOURCE(NetEtiquetteCours, RS_CodeSessionConseil, "SC")

namespace {

// Works for any stored layout with these field names. ANombreLibelles must not exceed the number
// of texts in the record's Libelles, since it is the bound that keeps the loop inside that array.
template <class TNet>
void LireEtiquette(const TNet &ANet, TypeEtiquetteCours &AArticle, int ANombreLibelles) {
    AArticle.Ident = ANet.Ident;
    // Only the low byte carries the origin.
    AArticle.OrigineCreation = TypeOrigineCreationEtiquetteCours(ANet.OrigineCreation & 0xFF);
    AArticle.Raison = ANet.Raison;
    AArticle.Code = ANet.Code;
    // Every resource kind is assigned, those past the stored count with an empty text, so nothing
    // stays from an earlier use of the row. With a count of 3, indexes 0 to 2 are copied and index
    // 3 onwards is blank.
    for (int g = 0; g < NombreGenresRessource; ++g)
        AArticle.Libelles[g] = g < ANombreLibelles ? ANet.Libelles[g] : QString();
}

// One predefined label. The texts are held as references and loaded when a row needs them, not
// when the table is built. The five references have the same type, so an entry with two of them
// exchanged still compiles: the order is reason, teacher, class, room, code.
struct TEtiquettePredefinie {
    TypeOrigineCreationEtiquetteCours Origine;
    const TChaineRessource &Raison;
    const TChaineRessource &Professeur;
    const TChaineRessource &Classe;
    const TChaineRessource &Salle;
    const TChaineRessource &Code;
};

// Adds the resource group's prefix to keep the entries short; undefined right after the table so
// that it does not leak further.
#define TAV_R(NOM) NetEtiquetteCours_##NOM
// Each entry needs its own origin and its own reason. Were two entries to share a reason, the
// second would find the row created for the first by that reason and get no row of its own.
const TEtiquettePredefinie KEtiquettesPredefinies[] = {
    {OCEC_Pre_AbsProfMotifAdmn, TAV_R(RS_RaisonMotifAdministratif), TAV_R(RS_AbsAdministrative),
     TAV_R(RS_ProfAbsent), TAV_R(RS_ProfAbsent), TAV_R(RS_CodeAbsence)},
    {OCEC_Pre_AbsProfMotifPerso, TAV_R(RS_RaisonMotifPersonnel), TAV_R(RS_AbsPersonnelle),
     TAV_R(RS_ProfAbsent), TAV_R(RS_ProfAbsent), TAV_R(RS_CodeAbsence)},
    {OCEC_Pre_AbsProfMotifAcc, TAV_R(RS_RaisonMotifAccompagnateur), TAV_R(RS_Accompagnement),
     TAV_R(RS_ProfAbsent), TAV_R(RS_ProfAbsent), TAV_R(RS_CodeAbsence)},
    {OCEC_Pre_AbsenceClasse, TAV_R(RS_RaisonAbsenceClasse), TAV_R(RS_ClasseAbsente),
     TAV_R(RS_Absente), TAV_R(RS_ClasseAbsente), TAV_R(RS_CodeAbsence)},
    {OCEC_Pre_AnnuleParConseil, TAV_R(RS_ConseilDeClasse), TAV_R(RS_ConseilDeClasse),
     TAV_R(RS_ConseilDeClasse), TAV_R(RS_ConseilDeClasse), TAV_R(RS_CodeConseil)},
    {OCEC_Pre_Annule, TAV_R(RS_RaisonAnnulation), TAV_R(RS_CoursAnnule), TAV_R(RS_CoursAnnule),
     TAV_R(RS_CoursAnnule), TAV_R(RS_CodeAnnule)},
    {OCEC_Pre_Deplace, TAV_R(RS_RaisonDeplacement), TAV_R(RS_CoursDeplace), TAV_R(RS_CoursDeplace),
     TAV_R(RS_CoursDeplace), TAV_R(RS_CodeDeplace)},
    {OCEC_Pre_Exceptionnel, TAV_R(RS_RaisonCreation), TAV_R(RS_Exceptionnel),
     TAV_R(RS_Exceptionnel), TAV_R(RS_Exceptionnel), TAV_R(RS_CodeExceptionnel)},
    {OCEC_Pre_Maintenu, TAV_R(RS_RaisonMaintien), TAV_R(RS_CoursMaintenu), TAV_R(RS_CoursMaintenu),
     TAV_R(RS_CoursMaintenu), TAV_R(RS_CodeMaintenu)},
    {OCEC_Pre_Modifie, TAV_R(RS_RaisonModification), TAV_R(RS_CoursModifie), TAV_R(RS_CoursModifie),
     TAV_R(RS_CoursModifie), TAV_R(RS_CodeModifie)},
    {OCEC_Pre_Permanence, TAV_R(RS_Permanence), TAV_R(RS_Permanence), TAV_R(RS_Permanence),
     TAV_R(RS_Permanence), TAV_R(RS_CodePermanence)},
    {OCEC_Pre_Remplacement, TAV_R(RS_Remplacement), TAV_R(RS_Remplacement), TAV_R(RS_Remplacement),
     TAV_R(RS_Remplacement), TAV_R(RS_CodeRemplacement)},
    {OCEC_Pre_ATraiter, TAV_R(RS_RaisonAutres), TAV_R(RS_ATraiter), TAV_R(RS_ATraiter),
     TAV_R(RS_ATraiter), TAV_R(RS_ATraiter)},
    {OCEC_Pre_Reporte, TAV_R(RS_Reporte), TAV_R(RS_Reporte), TAV_R(RS_Reporte), TAV_R(RS_Reporte),
     TAV_R(RS_CodeReport)},
    {OCEC_Pre_Report, TAV_R(RS_Report), TAV_R(RS_Report), TAV_R(RS_Report), TAV_R(RS_Report),
     TAV_R(RS_CodeReport)},
    {OCEC_Pre_ReservationSalle, TAV_R(RS_ReservationSalle), TAV_R(RS_ReservationSalle),
     TAV_R(RS_ReservationSalle), TAV_R(RS_ReservationSalle), TAV_R(RS_CodeReservationSalle)},
    {OCEC_Pre_ChangementSalle, TAV_R(RS_ChangementSalle), TAV_R(RS_ChangementSalle),
     TAV_R(RS_ChangementSalle), TAV_R(RS_ChangementSalle), TAV_R(RS_CodeChangementSalle)},
    {OCEC_Pre_ReservationMateriel, TAV_R(RS_ReservationMateriel), TAV_R(RS_ReservationMateriel),
     TAV_R(RS_ReservationMateriel), TAV_R(RS_ReservationMateriel),
     TAV_R(RS_CodeReservationMateriel)},
    {OCEC_Pre_ChangementMatiere, TAV_R(RS_RaisonChangementMatiere), TAV_R(RS_CoursMaintenu),
     TAV_R(RS_CoursMaintenu), TAV_R(RS_CoursMaintenu), TAV_R(RS_CodeChangementMatiere)},
    {OCEC_Pre_AnnuleParSessionConseil, TAV_R(RS_SessionDeConseil), TAV_R(RS_SessionDeConseil),
     TAV_R(RS_SessionDeConseil), TAV_R(RS_SessionDeConseil), TAV_R(RS_CodeSessionConseil)},
};
#undef TAV_R

// Loads the translated text at each call, so the reasons compared and the rows created follow the
// translation in force at that moment.
QString Texte(const TChaineRessource &A) { return ChargerChaineRessourceTraduite(A); }

} // namespace

void TNetEtiquetteCours::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetEtiquetteCours &ANet,
                                            TypeEtiquetteCours &AArticle, uint8_t) {
    // The current layout has one text per resource kind, so none is blanked.
    LireEtiquette(ANet, AArticle, NombreGenresRessource);
}

void TNetEtiquetteCours::ConvertirVersNet(TPtr<IErreur> &, const TypeEtiquetteCours &AArticle,
                                          TypeNetEtiquetteCours &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    // Written on 32 bits, while reading keeps the low byte: an origin up to 255 comes back
    // unchanged, but 300 would come back as 44.
    ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    ANet.Raison = AArticle.Raison;
    ANet.Code = AArticle.Code;
    for (int g = 0; g < NombreGenresRessource; ++g) ANet.Libelles[g] = AArticle.Libelles[g];
}

void TNetEtiquetteCoursAvant26::ConvertirDepuisNet(TPtr<IErreur> &,
                                                   const TypeNetEtiquetteCoursAvant26 &ANet,
                                                   TypeEtiquetteCours &AArticle, uint8_t) {
    // The older record has its own count of texts; the resource kinds beyond it start empty.
    LireEtiquette(ANet, AArticle, NombreLibellesEtiquetteAvant26);
}

// Looks for each predefined label by origin, then by reason, and creates it when both fail. With
// AVerificationSeule no row is changed or created, but the rows found are still marked as not
// deletable.
void TGestionnaireArticlesInitiauxEtiquetteCours::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiEtiquetteCours) return;
    TXiEtiquetteCours &etiquettes = *b->XiEtiquetteCours;
    for (const TEtiquettePredefinie &e : KEtiquettesPredefinies) {
        const QString raison = Texte(e.Raison);
        // Row number 0 means not found, here and in the search by reason.
        uint32_t n = etiquettes.NumeroDeOrigine(e.Origine);
        if (n != 0) {
            // The reason is the one field brought back to the predefined text; the code and label
            // texts of an existing row stay as they are. The comparison avoids modifying a row
            // that already matches.
            if (!AVerificationSeule && etiquettes.GetRaison(n) != raison)
                Essayer([&] {
                    // The row operation of the course-label service's change of reason.
                    TypeEtiquetteCours c = *etiquettes.GetArticleExistant(n);
                    // Changed on a copy of the whole row, so Modifier receives the other fields
                    // with their present values.
                    c.Raison = raison;
                    etiquettes.Modifier(n, c);
                    return n;
                });
        } else {
            // A row that already bears this reason is taken as it is rather than doubled. Its
            // origin is not rewritten, so a later pass finds it by its reason again.
            n = etiquettes.NumeroDeRaison(raison);
            if (n == 0 && !AVerificationSeule)
                n = Essayer([&] {
                    // The row operation of the course-label service's creation from a model.
                    TypeEtiquetteCours c{};
                    c.OrigineCreation = e.Origine;
                    c.Raison = raison;
                    c.Code = Texte(e.Code);
                    // Indexed by resource kind, as in the stored records. The kinds not set here
                    // keep the empty text given by the value initialisation of c.
                    c.Libelles[int(TypeGenreRessource::Professeur)] = Texte(e.Professeur);
                    c.Libelles[int(TypeGenreRessource::Classe)] = Texte(e.Classe);
                    c.Libelles[int(TypeGenreRessource::Salle)] = Texte(e.Salle);
                    return etiquettes.Creer(c);
                });
        }
        // Reached for rows found by origin, found by reason or just created. n is still 0 when the
        // label is absent during a check, and there is then no row to mark.
        if (n != 0) etiquettes.MarquerNonSupprimable(n);
    }
}

TNetXi *TInstanciateurEtiquetteCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A base below version 26 gets the older layout, the others the current one; both fill the
    // same row type. The minimum version is a separate matter, set by product: 20, 14 or 10 for
    // the three listed.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetEtiquetteCoursAvant26>()}},
                     ClasseNetXi<TNetEtiquetteCours>()),
        TXiEtiquetteCours::ClassType(), QStringLiteral("ETIQUETTECOURS"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {14, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
    // Comes after the creation because the manager is declared for that very table.
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiEtiquetteCours::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxEtiquetteCours>(
                                             ABase.BaseXi(), QStringLiteral("ETIQUETTECOURS")));
    return net;
}
