# The engine's folders by layer, bottom first: the state, the steps of the
# pipeline, and on top the pipeline table, the commands and the session.
set(TARVELLO_ENGINE_STATE core)
set(TARVELLO_ENGINE_STEPS coup permanence games bankroll)
set(TARVELLO_ENGINE_TOP sitzung)
set(TARVELLO_ENGINE_FOLDERS ${TARVELLO_ENGINE_STATE} ${TARVELLO_ENGINE_STEPS} ${TARVELLO_ENGINE_TOP})
