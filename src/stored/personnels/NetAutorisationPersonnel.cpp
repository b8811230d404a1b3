/*
 * Creates the stored table of the staff rights profiles, in the layout that fits the base's
 * version, and attaches the manager that provides its predefined profile. The older layouts also
 * call the synchronisation function here after a row is read, to finish what their field
 * conversion began. Both the manager and that function work on the base's profile table and do
 * nothing when it is absent.
 */
#include "stored/personnels/NetAutorisationPersonnel.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "stored/contrats/SynchronisationAutorisationsPersonnel.h"

#include "data/net/NetBase.h"

#include "core/objets/DictionnaireExtensions.h"

void SynchroniserAutorisationPersonnelLue(const TNetViVur &ANet, uint32_t ANumero) {
    TBaseViVur *b = ANet.BaseViVur();
    if (!b || !b->XiAutorisationPersonnel) return;
    TPtr<ISynchronisationAutorisationsPersonnel> etape;
    if (!TAccesseurDictionnaireExtensions::TryGet(b->DictionnaireExtensions(), etape) || !etape)
        return;
    TypeAutorisationPersonnel profil;
    // The profile is read back from the table by its number, so the converted row must already be
    // there when this is called.
    b->XiAutorisationPersonnel->LireExistant(ANumero, profil);
    etape->SynchroniserLigneConvertie(ANumero, profil);
}

void TGestionnaireArticlesInitiauxAutorisationPersonnel::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Leaving here also leaves the table's default profile number as it was.
    if (!b || !b->XiAutorisationPersonnel) return;
    TXiAutorisationPersonnel &table = *b->XiAutorisationPersonnel;
    const QString libelle = TXiAutorisationPersonnel::LibelleProfilPredefini();
    const uint32_t n = ArticleFixe(
        AVerificationSeule, [&] { return PremierDOrigine(table, OCAPe_Pre_Profil1); },
        [&] { return table.NumeroDeLibelle(libelle); },
        [&](uint32_t ANumero) {
            // The row operation of the profile service's change (Modifier).
            TypeAutorisationPersonnel p;
            // Modifier receives a whole record, so the row is read first to keep its label and
            // rights while only the origin changes.
            table.LireExistant(ANumero, p);
            p.OrigineCreation = OCAPe_Pre_Profil1;
            table.Modifier(ANumero, p);
        },
        [&] {
            // The row operation of the profile service's creation from a model.
            TypeAutorisationPersonnel p;
            // The defaults come first, so that they can't replace the origin and label set after
            // them.
            table.ValeursParDefautDe(p);
            p.OrigineCreation = OCAPe_Pre_Profil1;
            p.Libelle = libelle;
            return table.Creer(p);
        });
    // 0 means that no row was found or made, and it must not be reserved as a profile.
    if (n) table.AjouterProfilReserve(n);
    // Set even when n is 0, so that no earlier number stays behind as the default.
    table.SetNumeroProfilParDefaut(n);
}

TNetXi *TInstanciateurAutorisationPersonnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    // Each number is the version a layout ends at, in rising order: a base in 25 takes the first
    // form, one in 26 the second, one in 28 the third, and one from 2017 on the current form.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetAutorisationPersonnelAvant26>()},
                      {{27}, ClasseNetXi<TNetAutorisationPersonnelAvant27>()},
                      {{2017}, ClasseNetXi<TNetAutorisationPersonnelAvant2017>()}},
                     ClasseNetXi<TNetAutorisationPersonnel>()),
        TXiAutorisationPersonnel::ClassType(), QStringLiteral("AUTORISATIONPERSONNEL"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}, {PKV_DORVANE, {11, 0, 0, 0}}}),
        ATaille, AOption, false);
    // The manager is tied to the stored table just created, so this has to follow CreerNetTable.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAutorisationPersonnel::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAutorisationPersonnel>(ABase.BaseXi()));
    return net;
}
