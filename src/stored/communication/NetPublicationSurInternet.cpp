/*
 * Builds and repairs the default tree of the web publication's settings, and creates the table
 * that stores it. Arbre goes through the default tree from its roots down; each variable passes
 * through Assurer, by way of a small helper or of the tab notation read by Onglets, and the
 * identifier given back is the parent for the next level. Assurer collects the article numbers it
 * met or made in FRencontres, and CreerArticlesInitiaux deletes the rows outside that set. Hence
 * the order: clear the set, run the tree to its end, and only then delete.
 */
#include "stored/communication/NetPublicationSurInternet.h"

#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <functional>

using namespace Qt::StringLiterals;

// The hosting block of the legal notice: four lines the school fills in, so that nothing
// untrue is published before it does.
TAV_RESSOURCE(NetPublicationSurInternet, RS_HebergeurOrlek,
              "Hébergeur : à compléter\r\nAdresse : à compléter\r\nTél. : à compléter\r\n"
              "Fax : à compléter")

QString TGestionnaireArticlesInitiauxPublicationSurInternet::TexteBooleen(bool AValeur) {
    // Assurer compares this text with the one in the row, so another spelling here would rewrite
    // the untouched boolean variables at the next run.
    return AValeur ? u"true"_s : u"false"_s;
}

QString TGestionnaireArticlesInitiauxPublicationSurInternet::TexteDateHeureZero() {
    // Day, month and year of the date-time 0, each on two digits at least; no time of day.
    return u"30/12/1899"_s;
}

// Takes one of three ways after looking the key up: a row of the same kind keeps what the user
// set, a row of another kind is overwritten under its old identifier, and a missing row is
// created. BaseViVur() and its table are used without a test, so the caller must check both first,
// as CreerArticlesInitiaux does.
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::Assurer(
    uint32_t APere, const QString &ANom, uint32_t AIndice, TypeHttpVariable AType,
    const QString &AValeur, bool APublie, bool AValeurModifiee) {
    TXiPublicationSurInternet &t = *BaseViVur()->XiPublicationSurInternet;
    // The table's one unique key besides the identifier: (IdentPere, Nom, Indice).
    TypePublicationSurInternet cle{};
    cle.IdentPere = APere;
    cle.Nom = ANom;
    cle.Indice = AIndice;
    const uint32_t n = t.PremiereCleUnique()->NumeroDeCle(&cle);
    if (n && t.GetArticleExistant(n)->TypeVariable == AType) {
        FRencontres.Add(n);
        // The row operations of the publication service's default updates (ModifierValeur,
        // ModifierRang, ModifierPublie with the changed flag false): what the user did not set
        // goes back to its default, written only when it differs.
        TypePublicationSurInternet r = *t.GetArticleExistant(n);
        bool change = false;
        // A set AModifie protects the value and its default alike. Otherwise, with Publie and
        // PublieParDefaut at false and a new default of true, both become true and change is
        // raised; the next run finds them equal and writes nothing.
        const auto remettre = [&change](auto &AValeurCourante, auto &ADefaut, bool &AModifie,
                                        const auto &ANouvelle) {
            if (AModifie || (AValeurCourante == ANouvelle && ADefaut == ANouvelle)) return;
            AValeurCourante = ADefaut = ANouvelle;
            change = true;
        };
        remettre(r.Valeur, r.ValeurParDefaut, r.ValeurModifie, AValeur);
        remettre(r.Rang, r.RangParDefaut, r.RangModifie, 0u);
        remettre(r.Publie, r.PublieParDefaut, r.PublieModifie, APublie);
        // One write serves the three fields. It stands outside Essayer, so a refusal goes up to
        // CreerArticlesInitiaux, which stops before deleting.
        if (change) t.Modifier(n, r);
        return r.Ident;
    }
    // A variable of that key but another kind takes the new kind and the fresh values in
    // place: the key is unique, so no second variable could stand beside it, and its children
    // keep their parent.
    return Essayer([&] {
        TypePublicationSurInternet r = t.Defaut();
        r.IdentPere = APere;
        r.Nom = ANom;
        r.Indice = AIndice;
        r.TypeVariable = AType;
        r.Valeur = r.ValeurParDefaut = AValeur;
        // True only for a tab starred in the notation; on later runs the flag keeps remettre away
        // from this value.
        r.ValeurModifie = AValeurModifiee;
        r.Rang = r.RangParDefaut = 0;
        r.RangModifie = false;
        r.Publie = r.PublieParDefaut = APublie;
        r.PublieModifie = false;
        if (n) {
            r.Ident = t.GetArticleExistant(n)->Ident;
            t.Modifier(n, r);
            FRencontres.Add(n);
            return r.Ident;
        }
        // Creer gives an article number, which is what FRencontres collects; the identifier that
        // children need as IdentPere is read back from the new article.
        const uint32_t cree = t.Creer(r);
        FRencontres.Add(cree);
        return t.GetArticleExistant(cree)->Ident;
    });
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::Categorie(uint32_t APere,
                                                                        const QString &ANom,
                                                                        uint32_t AIndice,
                                                                        bool APublie) {
    return Assurer(APere, ANom, AIndice, TypeHttpCategorie, QString(), APublie);
}

// The row of a boolean is unpublished by default whatever its value, whereas Texte leaves that
// choice to its caller.
void TGestionnaireArticlesInitiauxPublicationSurInternet::Booleen(uint32_t APere,
                                                                  const QString &ANom,
                                                                  bool AValeur) {
    Assurer(APere, ANom, 0, TypeHttpBoolean, TexteBooleen(AValeur), false);
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::Texte(uint32_t APere, const QString &ANom,
                                                                const QString &AValeur,
                                                                bool APublie) {
    Assurer(APere, ANom, 0, TypeHttpString, AValeur, APublie);
}

// Reads the notation in a single pass: i is shared by all levels of the recursion, so a list
// resumes where its child list stopped. "0[7,61[88]]" ensures 0, then 7 and 61 under it, then 88
// under 61, with the paths "0", "0/7", "0/61" and "0/61/88". A tab is ensured before its children,
// which need its identifier.
QHash<QString, uint32_t>
TGestionnaireArticlesInitiauxPublicationSurInternet::Onglets(uint32_t APere, QStringView AArbre) {
    QHash<QString, uint32_t> chemins;
    qsizetype i = 0;
    // One list of sibling tabs under APereListe (path ACheminListe), up to its closing bracket.
    const std::function<void(uint32_t, const QString &, uint32_t, const QString &)> liste =
        [&](uint32_t APereListe, const QString &ACheminListe, uint32_t AGrandPere,
            const QString &ACheminGrandPere) {
            while (i < AArbre.size()) {
                const bool remonte = AArbre[i] == u'^';
                if (remonte) ++i;
                uint32_t numero = 0;
                while (i < AArbre.size() && AArbre[i].isDigit())
                    numero = numero * 10 + uint32_t(AArbre[i++].digitValue());
                bool publie = true, modifiee = false;
                // Both marks may follow a number, in either order; with neither, the tab is
                // published and its value counts as unchanged.
                for (; i < AArbre.size() && (AArbre[i] == u'-' || AArbre[i] == u'*'); ++i) {
                    if (AArbre[i] == u'-') publie = false;
                    if (AArbre[i] == u'*') modifiee = true;
                }
                // In "0[39[38,^111]]" the current list is that of tab 39 and its grandparent is
                // tab 0, so 111 goes under tab 0 with the path "0/111".
                const uint32_t pere = remonte ? AGrandPere : APereListe;
                const QString chemin =
                    (remonte ? ACheminGrandPere : ACheminListe) + QString::number(numero);
                const uint32_t ident = Assurer(pere, u"Onglet"_s, numero, TypeHttpCategorie,
                                               QString(), publie, modifiee);
                chemins.insert(chemin, ident);
                if (i < AArbre.size() && AArbre[i] == u'[') {
                    ++i;
                    // The child list steps over its own closing bracket, so what can follow here
                    // is a comma, the bracket of this list or the end of the text.
                    liste(ident, chemin + u'/', APereListe, ACheminListe);
                }
                if (i < AArbre.size() && AArbre[i] == u',') {
                    ++i;
                    continue;
                }
                if (i < AArbre.size() && AArbre[i] == u']') ++i;
                return;
            }
        };
    liste(APere, QString(), 0, QString());
    return chemins;
}

// Not every space gets these two settings: 6, 7, 8, 9 and 14 are ensured as bare nodes.
void TGestionnaireArticlesInitiauxPublicationSurInternet::EspaceCommun(uint32_t AEspace) {
    Assurer(AEspace, u"ArrierePlanAuthentification"_s, 0, TypeHttpCardinal, u"0"_s, false);
    Texte(AEspace, u"ArrierePlanPersonnalise"_s, QString(), false);
}

// These calls are also the list of what survives: a variable taken out of here is no longer met,
// so the next complete run tries to delete it, even if the user had set its value.
void TGestionnaireArticlesInitiauxPublicationSurInternet::Arbre() {
    const uint32_t divers = Categorie(0, u"Divers"_s);
    const uint32_t envoi = Categorie(divers, u"EnvoiEmail"_s);
    Texte(envoi, u"Webmaster"_s, QString(), true);
    Texte(envoi, u"Secretariat"_s, QString(), true);
    Texte(divers, u"AdresseServeur"_s, QString(), true);
    Texte(divers, u"PortTCP"_s, QString(), true);
    Booleen(divers, u"DesactiverImagesConnexion"_s, false);
    Booleen(divers, u"AutoriserImpression"_s, false);

    const uint32_t onglets = Categorie(0, u"Onglets"_s);
    // These tabs hang from the "Onglets" root and carry settings by tab number. The same number
    // can also stand in the tree of a space, as 16 does under the parents' tab 5, because the
    // parent is part of the key.
    const auto onglet = [&](uint32_t ANumero) {
        return Assurer(onglets, u"Onglet"_s, ANumero, TypeHttpCategorie, QString(), true);
    };
    Booleen(onglet(7), u"PublierMoyenneClasse"_s, true);
    Texte(onglet(15), u"LibelleBouton"_s, u"Information"_s, true);
    const uint32_t recapitulatif = onglet(19);
    for (const char16_t *nom :
         {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
          u"PublierAbsencesInternat", u"PublierInfirmerie", u"PublierPunitions",
          u"PublierSanctions", u"PublierMesuresConservatoires", u"PublierObservations",
          u"PublierHeuresManquees", u"PublierIncidents"})
        Booleen(recapitulatif, QString::fromUtf16(nom), true);
    Booleen(recapitulatif, u"AutoriserSaisieParentAbsence"_s, false);
    Booleen(recapitulatif, u"AutoriserSaisieParentRetard"_s, false);
    Booleen(onglet(18), u"AfficherNonRemplace"_s, true);
    const uint32_t edt = onglet(16);
    Booleen(edt, u"LimiterConsultation"_s, false);
    Assurer(edt, u"DureeConsultation"_s, 0, TypeHttpInteger, u"1"_s, true);
    Booleen(edt, u"PublierCahierDeTextes"_s, true);
    Booleen(edt, u"PublierICAL"_s, false);
    Booleen(edt, u"PublierMemo"_s, false);
    Booleen(edt, u"PublierCoursAnnule"_s, true);
    Booleen(onglet(9), u"PublierICAL"_s, false);
    const uint32_t graphique = onglet(38);
    Booleen(graphique, u"PublierMoyGeneraleEleve"_s, false);
    Booleen(graphique, u"PublierMoyGeneraleClasse"_s, false);
    Booleen(onglet(34), u"PublierLPC"_s, false);
    const uint32_t notes = onglet(198);
    for (const char16_t *nom : {u"AvecDetailsDevoirs", u"AvecMoyennesServices",
                                u"AvecDetailsServices", u"AvecMoyenneGenerale"})
        Booleen(notes, QString::fromUtf16(nom), true);
    const uint32_t stage = onglet(42);
    Booleen(stage, u"AvecEditionAnnexePedagogique"_s, true);
    Booleen(stage, u"AvecSuiviStage"_s, true);

    const auto espace = [&](uint32_t AIndice, bool APublie = true) {
        return Categorie(0, u"Espace"_s, AIndice, APublie);
    };
    EspaceCommun(espace(0));
    // No setting hangs from this space, but the call is needed: it marks the row as met and so
    // keeps it from the final deletion.
    espace(9);
    const uint32_t professeur = espace(1);
    EspaceCommun(professeur);
    Onglets(professeur, u"0");

    const uint32_t parent = espace(2);
    EspaceCommun(parent);
    Booleen(parent, u"AutoriserRecuperationMPD"_s, KRecuperationMotDePasseParDefaut);
    Booleen(parent, u"AutoriserEmailEtablissement"_s, false);
    Booleen(parent, u"AutoriserCertificatScolarite"_s, false);
    Assurer(parent, u"CertificatScolarite"_s, 0, TypeHttpCardinal, u"0"_s, true);
    Booleen(parent, u"AutoriserSaisieCoordonnees"_s, true);
    Booleen(parent, u"AutoriserSaisieAutorisations"_s, true);
    Booleen(parent, u"AvecSaisieMotDePasse"_s, true);
    // Tabs 111 and 112 of tab 0 come after tab 38 of tab 39, as the default tree always made
    // them.
    const QHash<QString, uint32_t> ongletsParent =
        Onglets(parent, u"0[7,61[88,89,95],99,39[3,198,12,217,13,41,38,^111,^112,44,83,55,201,45,"
                        u"218,100,219,34],227,228,5[19,16,18-,118-,119-,20-],2[8,9,10,11,131,"
                        u"132],58-[37-],40-[14-,15-],52-[42-,101-],90[91,92,94],120,121,6[49,22,"
                        u"36-,137-,148]]");
    // The path follows the nesting in the string above: tab 22 in the list of tab 6, itself in
    // that of tab 0. QHash::value gives 0 for an absent path, and 0 is the parent of the roots, so
    // the string and these paths must change together.
    const uint32_t compteEleve = ongletsParent.value(u"0/6/22"_s);
    Booleen(compteEleve, u"ModifierMDPEnfant"_s, true);
    Booleen(compteEleve, u"PublierPAP"_s, true);
    Booleen(compteEleve, u"AutoriserRestrictionsAlim"_s, true);
    Assurer(ongletsParent.value(u"0/6/137"_s), u"AutoriserSortieJusquAu"_s, 0, TypeHttpDateTime,
            TexteDateHeureZero(), true);

    const uint32_t eleve = espace(3);
    EspaceCommun(eleve);
    Booleen(eleve, u"AutoriserRecuperationMPD"_s, KRecuperationMotDePasseParDefaut);
    Booleen(eleve, u"AutoriserEmailEtablissement"_s, false);
    Booleen(eleve, u"AutoriserCertificatScolarite"_s, false);
    Assurer(eleve, u"CertificatScolarite"_s, 0, TypeHttpCardinal, u"0"_s, true);
    Booleen(eleve, u"AvecSaisieMotDePasse"_s, true);
    Booleen(eleve, u"AutoriserSaisieCoordonnees"_s, false);
    // Unlike in the parents' tree, 111 and 112 are starred: when created, their value is already
    // flagged as changed. The star does nothing to a row that exists with the right kind.
    Onglets(eleve, u"0[7,61[88,89,95],99,39[3,198,12,217,13,41,38,^111*,^112*,44,83,55,201,45,218,"
                   u"100,219,34],227,228,5[19,16],2[8,9,10,11,131,132],58-[37-],52-[42-,101-,"
                   u"195-],6[49,148]]");

    const uint32_t entreprise = espace(4, false);
    EspaceCommun(entreprise);
    Booleen(entreprise, u"AutoriserEmailEtablissement"_s, false);
    Booleen(entreprise, u"AvecSaisieMotDePasse"_s, true);
    Onglets(entreprise, u"0[52[98,42],39[3,12,13,55,45,100],5[19,16,17],88,89,2[104,8,9,11],6[49,"
                        u"69]]");

    const uint32_t academie = espace(5, false);
    EspaceCommun(academie);
    Booleen(academie, u"AutoriserEmailEtablissement"_s, false);
    Booleen(academie, u"AvecSaisieMotDePasse"_s, true);
    // The list of tab 6 is not opened here, so 49 is a child of tab 0 with the path "0/49", not
    // "0/6/49" as for parents and pupils.
    Onglets(academie, u"0[2[8,9],5[16,17],6,49]");

    const uint32_t etablissement = espace(13);
    EspaceCommun(etablissement);
    Onglets(etablissement, u"0");
    espace(6);
    espace(7);
    espace(8);
    espace(14, false);

    const uint32_t mentions = Categorie(0, u"MentionsLegales"_s);
    Booleen(mentions, u"Publie"_s, true);
    for (const char16_t *nom :
         {u"AdresseEtablissement", u"Hebergeur", u"FormeJuridique", u"ResponsablePublication",
          u"NumeroDeclarationCNIL", u"InformationsComplementaires"})
        Texte(mentions, QString::fromUtf16(nom), QString(), true);
    // The default is compared again at each run, so if the loaded text changes, with its
    // translation for instance, the row follows unless its value is flagged as changed.
    Texte(mentions, u"HebergeurOrlek"_s,
          ChargerChaineRessourceTraduite(NetPublicationSurInternet_RS_HebergeurOrlek), true);
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (AVerificationSeule || !b || !b->XiPublicationSurInternet) return;
    // Numbers left from an earlier run would shield rows that this run does not meet.
    FRencontres.Clear();
    try {
        Arbre();
    } catch (const std::exception &e) {
        // A met variable the table refused to bring back: the tree is left unfinished and
        // nothing is deleted, since what was not met may only be what the run did not reach.
        AjouterErreur(MessageExceptionVerification(e));
        return;
    }
    TXiPublicationSurInternet &t = *b->XiPublicationSurInternet;
    const TCardinalDynArray numeros = t.TousLesNumeros();
    // The numbers are listed before the first deletion, so the walk does not depend on a table
    // that is changing. Going backwards lets a child listed after its parent leave first; the
    // parent could otherwise be refused for still having it. The index is signed: an empty list
    // starts at -1 and the loop is not entered.
    for (qsizetype k = numeros.size() - 1; k >= 0; --k) {
        if (FRencontres.Contains(numeros[k])) continue;
        try {
            // One row per call, so that a refusal costs only that row.
            t.Supprimer(TCardinalDynArray{numeros[k]});
        } catch (const std::exception &) {
            // A variable the table keeps (one still has children) stays; the others go.
        }
    }
}

TNetXi *TInstanciateurPublicationSurInternet::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetPublicationSurInternet>(), TXiPublicationSurInternet::ClassType(),
        QStringLiteral("PUBLICATIONSURINTERNET"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    // The manager is declared on the table just created, so this must follow CreerNetTable. For
    // the two excluded kinds the table is still returned, only without its default tree.
    const TypeGenreApplicationOrlek genre = ABase.GenreApplication();
    if (genre != GAI_Indefini && genre != GAI_Velmar)
        DeclarerGestionnaireArticlesInitiaux(
            ABase, net, TXiPublicationSurInternet::ClassType(),
            Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(ABase.BaseXi(),
                                                                       ABase.VersionBase()));
    return net;
}
