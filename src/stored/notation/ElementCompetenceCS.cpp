#include "stored/notation/ElementCompetenceCS.h"

#include "school/base/BaseViVur.h"

#include "data/net/InterfacesFichierNet.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/TracerModule.h"

TAV_RESSOURCE(ServiceVuz_RelationPalierPilierDeCompetence,
              RS_LectureSeuleRelationPalierPilierDeCompetence, "La grille n'est pas modifiable")
TAV_RESSOURCE(ElementCompetenceCS, RS_BaseNonScolaire,
              "Le contexte de lecture ne donne pas de base d'établissement")

namespace {

TXiClientServeur_ *TableDeGenre(TBaseViVur *ABase, TypeGenreElementCompetence AGenre) {
    return ABase ? ABase->XiDeGenre(InfoType<TypeGenreElementCompetence>(), int32_t(AGenre))
                 : nullptr;
}

TBaseViVur *BaseDuLecteur(IFormatter *AFormateur) {
    const TPtr<IContexteSerialisation> contexte =
        Interroger<IContexteSerialisation>(AFormateur->GetContexte());
    if (!contexte) return nullptr;
    try {
        return dynamic_cast<TBaseViVur *>(contexte->GetObjet(QStringLiteral("BaseXi")));
    } catch (const EListError &) {
        return nullptr;
    }
}

} // namespace

TElementCompetenceCS::TElementCompetenceCS(bool AAutoLiberer) : TObjetSerialisable(AAutoLiberer) {}

TElementCompetenceCS::TElementCompetenceCS(TBaseViVur *ABase, TypeGenreElementCompetence AGenre,
                                           uint32_t ANumero, int32_t ANumeroSupplementaire1,
                                           int32_t ANumeroSupplementaire2)
    : TObjetSerialisable(true), Genre(AGenre), Numero(ANumero),
      NumeroSupplementaire1(ANumeroSupplementaire1), NumeroSupplementaire2(ANumeroSupplementaire2),
      FBase(ABase) {}

void TElementCompetenceCS::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->GetMethodesParametrees()->Write(Genre);
    const TXiClientServeur_ *table = TableDeGenre(FBase, Genre);
    AFormateur->WriteCardinal(table ? table->IdentDeNumero(Numero) : 0);
    AFormateur->WriteInteger(NumeroSupplementaire1);
    AFormateur->WriteInteger(NumeroSupplementaire2);
}

// The genre is read through the typed reader, which refuses a value beyond the enumeration.
void TElementCompetenceCS::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    FBase = BaseDuLecteur(AFormateur);
    if (!FBase)
        throw Exception(ChargerChaineRessourceTraduite(ElementCompetenceCS_RS_BaseNonScolaire));
    AFormateur->GetMethodesParametrees()->Read(Genre);
    const uint32_t ident = AFormateur->ReadCardinal();
    const TXiClientServeur_ *table = TableDeGenre(FBase, Genre);
    Numero = table && ident ? table->NumeroDeIdent(ident) : 0;
    NumeroSupplementaire1 = AFormateur->ReadInteger();
    NumeroSupplementaire2 = AFormateur->ReadInteger();
}

QString MessageLectureSeuleRelationPalierPilierDeCompetence() {
    return ChargerChaineRessourceTraduite(
        ServiceVuz_RelationPalierPilierDeCompetence_RS_LectureSeuleRelationPalierPilierDeCompetence);
}

void DeclarerElementCompetenceCS() {
    TracerModule(QStringLiteral("Initialisation du module ElementCompetenceCS."));
    TElementCompetenceCS::DeclarerMetaInfoClasse();
    EOrdrePlusPetitQueUn::DeclarerMetaInfoClasse();
    EErreurLectureSeuleRelationPalierPilierDeCompetence::DeclarerMetaInfoClasse();
}
