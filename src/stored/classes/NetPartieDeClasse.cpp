/*
 * Converts class parts between the working record, which points at rows of other tables by number,
 * and the stored record, which points at them by identifier. Each direction looks the references
 * up in the tables of the base and passes AErreurs along to collect the ones that fail. The value
 * of a generation takes that route only when the generation is by subject or by pupil. The
 * instantiator creates the stored table and declares with it the manager that finds or makes the
 * reserved part and gives its number to the table of parts.
 */
#include "stored/classes/NetPartieDeClasse.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

namespace {

// Shared by reading and writing, so that both take the same generations for references. A genre
// added here needs its table in TableDeGeneration as well, or its values are looked up in no
// table.
bool GenereeParMatiereOuEleve(TypeGenreGenerationAutomatiquePartie AGeneration) {
    return AGeneration == GAPMatiere || AGeneration == GAPEleve;
}

// The table the value of a generation names, nil when it is a plain number.
TXiClientServeur_ *TableDeGeneration(TBaseViVur *ABase,
                                     TypeGenreGenerationAutomatiquePartie AGeneration) {
    // Without a base there is no table to name: reading hands the null on to the translation,
    // writing tests it and stores 0.
    if (!ABase) return nullptr;
    switch (AGeneration) {
    case GAPMatiere: return ABase->XiMatiere;
    case GAPEleve: return ABase->XiEleve;
    default: return nullptr;
    }
}

} // namespace

// References are resolved against the tables of the base, so the rows of classes, partitions,
// divisions, subjects and pupils have to be findable there by identifier when a part is converted.
void TNetPartieDeClasse::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetPartieDeClasse &ANet,
                                            TypePartieDeClasse &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Effectif = ANet.Effectif;
    AArticle.HorsEnseignement = ANet.HorsEnseignement;
    AArticle.NomDivisionGEP = ANet.NomDivisionGEP;
    AArticle.GenerationAutomatique = ANet.GenerationAutomatique;
    // The stored record has no field for this state, so it is set here instead of being left as
    // the caller's article had it.
    AArticle.Fantomitude = fPartieNonFantome;
    // The boolean argument tells a required reference (true, the class) from an optional one
    // (false, the partition and the division below).
    AArticle.NumeroClasse =
        TraduireIdentEnNumero(b ? b->XiClasse : nullptr, ANet.IdentClasse, true, this, AErreurs);
    AArticle.NumeroPartition = TraduireIdentEnNumero(b ? b->XiPartition : nullptr,
                                                     ANet.IdentPartition, false, this, AErreurs);
    AArticle.NumeroDivisionGEP = TraduireIdentEnNumero(
        b ? b->XiDivisionGEP : nullptr, ANet.IdentDivisionGEP, false, this, AErreurs);
    // The generation decides how the raw value is read: 12 under GAPEleve is a pupil's identifier
    // and becomes that pupil's row number, whereas 12 under a generation by neither subject nor
    // pupil stays 12.
    if (GenereeParMatiereOuEleve(ANet.GenerationAutomatique))
        AArticle.ValeurGeneration =
            TraduireIdentEnNumero(TableDeGeneration(b, ANet.GenerationAutomatique),
                                  ANet.ValeurGeneration, true, this, AErreurs);
    else
        AArticle.ValeurGeneration = ANet.ValeurGeneration;
}

void TNetPartieDeClasse::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypePartieDeClasse &AArticle,
                                          TypeNetPartieDeClasse &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Effectif = AArticle.Effectif;
    ANet.HorsEnseignement = AArticle.HorsEnseignement;
    ANet.NomDivisionGEP = AArticle.NomDivisionGEP;
    ANet.GenerationAutomatique = AArticle.GenerationAutomatique;
    ANet.IdentClasse = TraduireNumeroEnIdent(b ? b->XiClasse : nullptr, AArticle.NumeroClasse, true,
                                             this, AErreurs);
    ANet.IdentPartition = TraduireNumeroEnIdent(b ? b->XiPartition : nullptr,
                                                AArticle.NumeroPartition, false, this, AErreurs);
    ANet.IdentDivisionGEP = TraduireNumeroEnIdent(
        b ? b->XiDivisionGEP : nullptr, AArticle.NumeroDivisionGEP, false, this, AErreurs);
    // This copy is final for a plain number, hence the early return. For a subject or a pupil it
    // is replaced below, so that a row number is not stored where reading expects an identifier.
    ANet.ValeurGeneration = AArticle.ValeurGeneration;
    if (!GenereeParMatiereOuEleve(AArticle.GenerationAutomatique)) return;
    // The row is still written, with 0, when its subject or pupil has no identifier.
    const TXiClientServeur_ *t = TableDeGeneration(b, AArticle.GenerationAutomatique);
    // A missing table and a row without identifier both give 0, and both add the error, worded for
    // the subject or for the pupil.
    ANet.ValeurGeneration = t ? t->IdentDeNumero(AArticle.ValeurGeneration) : 0;
    if (ANet.ValeurGeneration == 0)
        AjouterErreurSerialisation(this, AErreurs,
                                   AArticle.GenerationAutomatique == GAPMatiere
                                       ? QStringLiteral("Matière inexistante")
                                       : QStringLiteral("Eleve référencé inexistant"));
}

// With no base or no table of parts, nothing is looked up and no default number is set.
void TGestionnaireArticlesInitiauxPartieDeClasse::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiPartieDeClasse) return;
    TXiPartieDeClasse &parties = *b->XiPartieDeClasse;
    uint32_t n = parties.PartieDeLaPartitionParNom(0, QString());
    if (!n && !AVerificationSeule)
        n = Essayer([&] {
            // The row operation of the class-part service's creation of an unnamed part of the
            // empty class outside any partition (IServicePartieDeClasse.Creer): the empty class
            // has no pupil, so the part has no relation to make.
            TypePartieDeClasse partie;
            // The defaults come first because the class is then set over them; the other fields
            // keep what the defaults give.
            parties.ValeursParDefautDe(partie);
            partie.NumeroClasse = b->XiClasse ? b->XiClasse->NumeroClasseVide() : 0;
            return parties.Creer(partie);
        });
    ControlerArticlesInitiaux();
    // Reached when only checking too: the table then gets the number found, or 0 if the part is
    // absent, and no row is created.
    parties.SetNumeroPartieParDefaut(n);
}

TNetXi *TInstanciateurPartieDeClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // The minimum version depends on the product: a Dizudo or Dorvane base of version 19 does not
    // store this table, one of version 20 does.
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetPartieDeClasse>(), TXiPartieDeClasse::ClassType(),
                            QStringLiteral("PARTIEDECLASSE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiPartieDeClasse::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxPartieDeClasse>(
                                             ABase.BaseXi(), QStringLiteral("PARTIEDECLASSE")));
    return net;
}
